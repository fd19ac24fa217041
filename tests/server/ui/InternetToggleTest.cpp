/*
 * Tests the window's internet toggle and exit button against a recording UDP endpoint that stands
 * in for the directory. Each press of "Bc1" sends a "nick|password|code" frame to the directory
 * address, and the directory's replies change the "Luz" lamp picture, the status line and
 * DirectoryOnline(). A press on the exit button withdraws a server that was announced, and the
 * release emits terminateRequested. The last two tests cover a send that re-enters the window
 * while its host lookup waits, and a lookup that never answers.
 */
#include "WindowTestSupport.h"

#include "DirectoryLink.h"
#include "ExitButton.h"
#include "Ports.h"
#include "QtPrinters.h"
#include "QtUdpEndpoint.h"
#include "StatusLine.h"
#include "TextCodec.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>

namespace {

class InternetToggleTest : public WindowFixture {
protected:
    // The settings are filled after open(), and the frames still carry them, so they are read when
    // a button is pressed, not when the window opens.
    void SetUp() override
    {
        open();
        core.settings.Nick = "Farol";
        core.settings.Senha = "s3gredo";
        core.settings.IpAdv = "10.0.0.9";
    }

    // Only datagrams addressed to the directory address set in SetUp count, so traffic to other
    // hosts never shows up here.
    QStringList sent() const { return directoryUdp.messagesTo("10.0.0.9"); }
    // Pixmaps are compared as QImage because QPixmap has no equality operator; each lamp state is
    // checked against the pixmap of a hidden reference label.
    QImage lamp() const { return label("Luz")->pixmap().toImage(); }
    QImage picture(QLabel* label) const { return label->pixmap().toImage(); }
};

}  // namespace

TEST_F(InternetToggleTest, EachPressOfTheToggleSendsItsFrameAndTheAnswersLightTheLamp)
{
    // Before any press, the lamp shows the same picture as "Lzoff".
    EXPECT_EQ(lamp(), picture(label("Lzoff")));
    press(button("Bc1"));
    press(button("Bc1"));
    // Two presses alternate the codes: "atv:" first, then "atf:", both sent to the directory port.
    EXPECT_EQ(sent(), (QStringList{"Farol|s3gredo|atv:", "Farol|s3gredo|atf:"}));
    EXPECT_EQ(directoryUdp.sent[0].port, Ports::DirectoryPort);

    // The text after the "#atv:" code becomes the status line, and it is encoded because it holds
    // a non-ASCII letter.
    directory.UDP2DataReceived(TextCodec::encode("u/#atv:Farol está no diretório"), "10.0.0.9", Ports::DirectoryPort);
    EXPECT_EQ(lamp(), picture(label("Lzazul")));
    EXPECT_EQ(core.sink.statuses.last(), "Farol está no diretório");
    directory.UDP2DataReceived("u/#atf:Farol saiu", "10.0.0.9", Ports::DirectoryPort);
    EXPECT_EQ(lamp(), picture(label("Lzverm")));
    // An "atf:" reply both turns the lamp to "Lzverm" and marks the link offline.
    EXPECT_FALSE(directory.DirectoryOnline());
}

TEST_F(InternetToggleTest, AToggleWhoseSendFailsIsShownInTheErrorBox)
{
    // With no directory address the send fails, but the toggle state flips all the same.
    core.settings.IpAdv = "";
    press(button("Bc1"));
    EXPECT_EQ(core.sink.errors.size(), 1);
    EXPECT_TRUE(directory.DirectoryOnline());  // the press counted all the same
}

TEST_F(InternetToggleTest, TheExitWithdrawsAnAnnouncedServerOnceAtThePress)
{
    QSignalSpy terminate(window.get(), &ServerWindow::terminateRequested);
    QTest::mousePress(btSair(), Qt::LeftButton);
    EXPECT_TRUE(sent().isEmpty());  // not announced: nothing to withdraw
    QTest::mouseRelease(btSair(), Qt::LeftButton);
    EXPECT_EQ(terminate.count(), 1);

    // A fresh window is opened inside the same test, so the second half starts from a server that
    // has been announced once.
    WindowFixture::TearDown();
    directoryUdp.clear();
    open();
    core.settings.IpAdv = "10.0.0.9";
    press(button("Bc1"));
    // Clearing the recorder leaves only the withdrawal to be counted.
    directoryUdp.clear();
    QSignalSpy again(window.get(), &ServerWindow::terminateRequested);
    QTest::mousePress(btSair(), Qt::LeftButton);
    EXPECT_EQ(sent().size(), 1);
    EXPECT_TRUE(sent()[0].endsWith("|atf:"));
    EXPECT_EQ(again.count(), 0);  // the release ends the program
    QTest::mouseRelease(btSair(), Qt::LeftButton);
    EXPECT_EQ(again.count(), 1);
    // The withdrawal has already been sent at the press, so a later exitProgram sends no second
    // one.
    window->exitProgram();
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(InternetToggleTest, WhileTheWithdrawalWaitsForItsLookupNothingElseStartsAnExit)
{
    press(button("Bc1"));
    directoryUdp.clear();
    QSignalSpy terminate(window.get(), &ServerWindow::terminateRequested);
    QStringList order;
    // The hook runs inside the withdrawal's send, before it returns, so every exit path is tried
    // while the first exit is still in progress.
    directoryUdp.beforeSend = [&](const QString&) {
        // Inside the lookup's wait: a second press, a close, a stop signal and the release.
        QTest::mousePress(btSair(), Qt::LeftButton);
        window->close();
        window->exitProgram();
        QTest::mouseRelease(btSair(), Qt::LeftButton);
        order << QStringLiteral("terminate x%1").arg(terminate.count());
    };
    QObject::connect(window.get(), &ServerWindow::terminateRequested, [&] { order << "terminate"; });

    QTest::mousePress(btSair(), Qt::LeftButton);

    EXPECT_EQ(sent().size(), 1);
    // "terminate x0" shows that the nested release emitted nothing, and the single terminate came
    // only after the send returned.
    EXPECT_EQ(order, (QStringList{"terminate x0", "terminate"}));  // the release, once the send returned
    EXPECT_EQ(terminate.count(), 1);
    QTest::mouseRelease(btSair(), Qt::LeftButton);
    EXPECT_EQ(terminate.count(), 1);
    // Once the exit has been handled, close() is accepted.
    EXPECT_TRUE(window->close());
}

TEST(InternetToggleExit, ALookupThatNeverAnswersEndsTheExitInTime)
{
    ServerFixture core;
    // The host lookup below never calls its callback, so only the 300 ms lookup timeout can end
    // the wait.
    QtUdpEndpoint udp2;  // never bound: the lookup fails before anything could be sent
    udp2.setHostLookup([](const QString&, QObject*, std::function<void(const QHostInfo&)>) {});
    udp2.setLookupTimeoutMs(300);
    DirectoryLink directory(core.settings, udp2, core.sink);
    QtHttpFetcher fetcher;
    ServerWindow window(*core.server, directory, fetcher);
    // With no exit pause, the elapsed time measures just the lookup wait.
    window.exitPauseMs = 0;
    QStringList boxes;
    window.setErrorReporter([&](const QString& text) { boxes << text; });
    window.show();
    window.FormActivate();
    core.settings.IpAdv = "diretorio.example";
    window.toggleInternet();  // fails after its own wait; the server counts as announced
    ASSERT_TRUE(directory.DirectoryOnline());
    core.sink.statuses.clear();
    boxes.clear();

    QSignalSpy terminate(&window, &ServerWindow::terminateRequested);
    QElapsedTimer clock;
    clock.start();
    window.exitProgram();
    EXPECT_EQ(terminate.count(), 1);
    // With the 300 ms lookup timeout, the exit must finish well under this bound instead of
    // hanging.
    EXPECT_LT(clock.elapsed(), 3000);
    const QLabel* stk3 = findControl<QLabel>(window, "Stk3");
    // The Stk3 label names the host whose lookup failed, in place of an error box.
    EXPECT_TRUE(stk3->text().contains("diretorio.example")) << stk3->text().toStdString();
    EXPECT_TRUE(boxes.isEmpty());  // nobody may be there to close a box
}
