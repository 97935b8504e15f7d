// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QTest>
#include <QThread>
#include <unistd.h>

#include "SessionBusAheadProbe.h"

namespace tarvelin {

namespace {
const QString ProbeName = QStringLiteral("tarvelin-probe");
}  // namespace

void OpenProbe() { QDBusConnection::connectToBus(QDBusConnection::SessionBus, ProbeName); }
QDBusConnection Probe() { return QDBusConnection(ProbeName); }

namespace {

// The bus daemon numbers its connections in the order they came: ":1.7" came before ":1.12".
int Serial(const QString& uniqueName) { return uniqueName.section(QLatin1Char('.'), 1).toInt(); }

int ConnectionsOfThisProcess(const QDBusConnection& bus) {
    int count = 0;
    const QDBusReply<QStringList> names = bus.interface()->registeredServiceNames();
    for (const QString& name : names.value())
        if (name.startsWith(QLatin1Char(':')) && bus.interface()->servicePid(name).value() == uint(getpid())) ++count;
    return count;
}

// Answers on the thread that serves the connection's calls to its objects.
class Echo : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tarvelin.Echo")
public:
    QThread* answeredOn = nullptr;
public slots:
    QString Say(const QString& text) {
        answeredOn = QThread::currentThread();
        return text + text;
    }
};

TEST(SessionBusAhead, QtsOwnConnectionIsTheOneOpenedAheadOfTheApplicationObject) {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected()) << bus.lastError().message().toStdString();
    ASSERT_TRUE(Probe().isConnected());
    EXPECT_LT(Serial(bus.baseService()), Serial(Probe().baseService()))
        << bus.baseService().toStdString() << " came after " << Probe().baseService().toStdString();
    // Nothing opened a third one meanwhile.
    EXPECT_EQ(ConnectionsOfThisProcess(bus), 2);
}

TEST(SessionBusAhead, CallsToTheConnectionOpenedAheadAreAnsweredOnTheMainThread) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    Echo echo;
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/echo"), &echo, QDBusConnection::ExportAllSlots));
    QDBusMessage call = QDBusMessage::createMethodCall(bus.baseService(), QStringLiteral("/echo"),
                                                       QStringLiteral("org.tarvelin.Echo"), QStringLiteral("Say"));
    call << QStringLiteral("Та");
    const QDBusPendingCall pending = Probe().asyncCall(call);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 5000));
    const QDBusReply<QString> reply = pending.reply();
    bus.unregisterObject(QStringLiteral("/echo"));
    ASSERT_TRUE(reply.isValid()) << reply.error().message().toStdString();
    EXPECT_EQ(reply.value(), QStringLiteral("ТаТа"));
    EXPECT_EQ(echo.answeredOn, QCoreApplication::instance()->thread());
}


// Run with no session bus to be had: no address, no runtime folder, no dbus-launch.
TEST(SessionBusAheadWithoutBus, QtKeepsAFailedConnectionWithoutTheBusLibraryLookingForABus) {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    EXPECT_FALSE(bus.isConnected());
    // The library was not sent to dbus-launch, which it does by forking the program.
    EXPECT_FALSE(bus.lastError().message().contains(QLatin1String("launch"))) << bus.lastError().message().toStdString();
    // Whatever the program starts gets the environment it was given.
    EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
}

}  // namespace
}  // namespace tarvelin

#include "sessionbusahead_test.moc"
