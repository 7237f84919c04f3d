// SPDX-License-Identifier: MIT
#include "heldkeys.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

namespace windowing {

void awaitHeldKeys()
{
    if (!QAccessible::isActive())
        return;                                        // no bridge, or not one that holds keys
    const QDBusConnection bus(QStringLiteral("a11y")); // the bridge's own connection, by the name Qt gives it
    if (!bus.isConnected())
        return;
    // The registry answers in the order it was asked: once it has answered this, it has
    // answered every key before it. Qt gives up on a key's answer after 100 ms.
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    bus.call(ping, QDBus::Block, 200);
    // The answers wait as queued calls to the bridge.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

} // namespace windowing
