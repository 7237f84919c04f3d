# SPDX-License-Identifier: MIT
"""A running program's accessibility tree, read through the AT-SPI bus as a screen reader
reads it. Starts nothing: run-under-bus provides the display and the buses."""

import time
import warnings

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib  # noqa: E402  (needs the version chosen first)

PATIENCE = 5.0  # seconds; every wait here ends after at most this long


def wait_for(what, condition, timeout=PATIENCE):
    """Returns the first true value of condition(), delivering the bus's events in between;
    raises TimeoutError naming what when there is none within timeout seconds. An object
    that goes away while condition() reads it counts as not yet."""
    deadline = time.monotonic() + timeout
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        try:
            result = condition()
        except GLib.Error:
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise TimeoutError(f'no {what} within {timeout} s')
        time.sleep(0.02)


def application(pid, timeout=PATIENCE):
    """The desktop's application of process pid, once it shows a window."""
    desktop = Atspi.get_desktop(0)

    def found():
        for app in children(desktop):
            if app.get_process_id() == pid and any('showing' in states(w) for w in children(app)):
                # Read every property afresh: the client library's cache only follows the
                # events the program sends, and those are what a test checks separately.
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        return None

    return wait_for(f'application with pid {pid}', found, timeout)


def children(obj):
    return [c for c in (obj.get_child_at_index(i) for i in range(obj.get_child_count())) if c]


def states(obj):
    return {s.value_nick for s in obj.get_state_set().get_states()}


def text(obj):
    return Atspi.Text.get_text(obj, 0, Atspi.Text.get_character_count(obj))


def actions(obj):
    if 'Action' not in obj.get_interfaces():
        return []
    with warnings.catch_warnings():  # its successor get_name is not in Debian 12's bindings
        warnings.simplefilter('ignore', DeprecationWarning)
        return [Atspi.Action.get_action_name(obj, i)
                for i in range(Atspi.Action.get_n_actions(obj))]


def tree(obj):
    """obj and everything under it as plain dicts and lists, hidden objects included."""
    interfaces = obj.get_interfaces()
    node = {
        'role': obj.get_role_name(),
        'name': obj.get_name(),
        'description': obj.get_description(),
        'states': sorted(states(obj)),
    }
    if 'Text' in interfaces:
        node['text'] = text(obj)
    if 'Value' in interfaces:
        node['value'] = Atspi.Value.get_current_value(obj)
    if 'Action' in interfaces:
        node['actions'] = actions(obj)
    node['children'] = [tree(c) for c in children(obj)]
    return node


def outline(node, depth=0):
    """A tree() as indented lines, for failure messages."""
    line = '  ' * depth + f"{node['role']} {node['name']!r} {' '.join(node['states'])}"
    for key in ('text', 'value'):
        if key in node:
            line += f' {key}={node[key]!r}'
    return '\n'.join([line] + [outline(c, depth + 1) for c in node['children']])


def find_all(root, role, name):
    """The objects under root with that role and name, hidden ones included, in tree order."""
    found = []
    for child in children(root):
        if child.get_role_name() == role and child.get_name() == name:
            found.append(child)
        found.extend(find_all(child, role, name))
    return found


def find(root, role, name, timeout=PATIENCE):
    """The first showing object under root with that role and name, waiting for it."""
    def showing():
        return next((o for o in find_all(root, role, name) if 'showing' in states(o)), None)
    try:
        return wait_for(f'showing {role} {name!r}', showing, timeout)
    except TimeoutError as missing:
        raise TimeoutError(f'{missing}; the tree is\n{outline(tree(root))}') from None


def do_action(obj, name):
    """Runs obj's action of that name ("Press", "Toggle", "SetFocus")."""
    names = actions(obj)
    if name not in names:
        raise LookupError(f'{obj.get_role_name()} {obj.get_name()!r} has no action {name!r}, '
                          f'only {names}')
    if not Atspi.Action.do_action(obj, names.index(name)):
        raise RuntimeError(f'{name} on {obj.get_role_name()} {obj.get_name()!r} refused')


def describe(value):
    if isinstance(value, Atspi.Accessible):
        try:
            return (value.get_role_name(), value.get_name())
        except GLib.Error:
            return None  # gone before we asked
    return value


_logs = []  # the EventLogs open now
_listener = None


def _dispatch(event):
    for log in list(_logs):
        if event.type.startswith(log.types):
            log.record(event)


def listen_to_every_event():
    """Listens, once for the whole run, to every event an EventLog may want. Called before
    the program starts: a program learns which events are listened to when it starts and
    later only by a signal that may come after its next event, which would then be lost."""
    global _listener
    if _listener is None:
        _listener = Atspi.EventListener.new(_dispatch)
        for kind in ('object:', 'window:', 'focus:'):
            _listener.register(kind)


class EventLog:
    """Within a with block: the events of the given types ("object:text-changed",
    "object:property-change:accessible-name", "object:announcement", ...) as plain dicts,
    in order of arrival. They arrive while wait_for runs. listen_to_every_event must have
    run before the program started."""

    def __init__(self, *types):
        self.types = types
        self.events = []

    def __enter__(self):
        assert _listener is not None, 'listen_to_every_event() before the program starts'
        _logs.append(self)
        return self

    def __exit__(self, *exception):
        _logs.remove(self)

    def record(self, event):
        try:
            source = (event.source.get_role_name(), event.source.get_name())
        except GLib.Error:
            source = None  # gone before we asked
        self.events.append({'type': event.type, 'source': source, 'detail1': event.detail1,
                            'detail2': event.detail2, 'data': describe(event.any_data)})

    def of_type(self, kind):
        return [e for e in self.events if e['type'] == kind]


class CachingReader(EventLog):
    """Within a with block, app is read as a screen reader reads it: what the client library
    has read once it keeps, and updates only from the events the program sends, all of
    which it listens to. Windows and their objects are to be found afresh from app."""

    def __init__(self, app):
        super().__init__('object:', 'window:', 'focus:')
        self.app = app

    def __enter__(self):
        self.app.set_cache_mask(Atspi.Cache.ALL)
        return super().__enter__()

    def __exit__(self, *exception):
        self.app.set_cache_mask(Atspi.Cache.NONE)
        return super().__exit__(*exception)
