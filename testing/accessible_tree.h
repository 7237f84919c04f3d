// SPDX-License-Identifier: MIT
#pragma once

// What the tests of every program read of a window as a screen reader does, in process:
// its tree of accessible objects, and the events readers are sent. Qt sends no events
// while no reader is there, and the offscreen platform never has one: these tests run on
// the desktop testing/atspi/run-under-bus gives them (add_accessibility_test).

#include <QAccessible>
#include <QMetaEnum>
#include <QStringList>
#include <QTest>

namespace readers {

inline QString roleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

inline QString textOf(QAccessibleInterface* object)
{
    QAccessibleTextInterface* text = object->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

// "Role name", with " = text" for editable text, e.g. "EditableText b = 0".
inline QString describe(QAccessibleInterface* object)
{
    QString line = roleName(object->role()) + u' ' + object->text(QAccessible::Name);
    if (object->role() == QAccessible::EditableText)
        line += QStringLiteral(" = ") + textOf(object);
    return line;
}

// The objects under `object`, depth first, each indented by two blanks a level below it.
inline QStringList tree(QAccessibleInterface* object, const QString& indent = {})
{
    QStringList lines;
    for (int i = 0; i < object->childCount(); ++i) {
        QAccessibleInterface* child = object->child(i);
        if (!child) {
            lines << indent + QStringLiteral("(no child %1)").arg(i);
            continue;
        }
        lines << indent + describe(child);
        lines << tree(child, indent + QStringLiteral("  "));
    }
    return lines;
}

// Whether Qt's accessibility has come on, as it does soon after the start under a bus.
inline bool readersAreThere()
{
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
}

inline QAccessibleInterface* viewOf(QObject* object)
{
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(object);
    if (!view)
        QTest::qFail("no accessible object", __FILE__, __LINE__);
    return view;
}

// While it lives, every event readers are sent is noted instead, as
// "Type Role name" and what it carries: "StateChanged CheckBox y … checked=1",
// "TextUpdated EditableText b '0' -> '0.5'", "TextInserted StaticText 1秒 at 0 '1秒'".
class EventSpy {
public:
    EventSpy()
    {
        current() = this;
        previous_ = QAccessible::installUpdateHandler(&EventSpy::note);
    }
    ~EventSpy()
    {
        QAccessible::installUpdateHandler(previous_);
        current() = nullptr;
    }
    EventSpy(const EventSpy&) = delete;
    EventSpy& operator=(const EventSpy&) = delete;

    // The events noted of these types, in order, and forgets all noted so far.
    QStringList take(std::initializer_list<QAccessible::Event> types)
    {
        QStringList taken;
        for (const auto& [type, line] : events_) {
            if (std::find(types.begin(), types.end(), type) != types.end())
                taken << line;
        }
        events_.clear();
        return taken;
    }
    void clear() { events_.clear(); }

private:
    static EventSpy*& current()
    {
        static EventSpy* spy = nullptr;
        return spy;
    }

    static void note(QAccessibleEvent* event)
    {
        QAccessibleInterface* object = event->accessibleInterface();
        if (!current() || !object)
            return;
        QString line = QString::fromLatin1(QMetaEnum::fromType<QAccessible::Event>().valueToKey(event->type())) + u' '
                       + roleName(object->role()) + u' ' + object->text(QAccessible::Name);
        switch (event->type()) {
        case QAccessible::StateChanged:
            if (static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked)
                line += QStringLiteral(" checked=%1").arg(object->state().checked ? 1 : 0);
            break;
        case QAccessible::TextInserted: {
            auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
            line += QStringLiteral(" at %1 '%2'").arg(inserted->changePosition()).arg(inserted->textInserted());
            break;
        }
        case QAccessible::TextRemoved: {
            auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
            line += QStringLiteral(" at %1 '%2'").arg(removed->changePosition()).arg(removed->textRemoved());
            break;
        }
        case QAccessible::TextUpdated: {
            auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
            line += QStringLiteral(" '%1' -> '%2'").arg(updated->textRemoved(), updated->textInserted());
            break;
        }
        case QAccessible::TextCaretMoved:
            line += QStringLiteral(" at %1").arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
            break;
        default:
            break;
        }
        current()->events_.append({event->type(), line});
    }

    struct Noted {
        QAccessible::Event type;
        QString line;
    };
    QList<Noted> events_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

} // namespace readers
