// The lifecycle both main windows share, over a small window of its own.
#include "WindowShell.h"

#include "FindControl.h"
#include "SkinRegion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A skin of 40 x 20 whose left quarter is ColourKey: outside the window.
QImage keyedSkin()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 60));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixel(x, y, ColourKey);
    return image;
}

// A window whose exit either ends the program at once or waits, as the server's does between the
// exit button's press and its release.
class ShellWindow : public WindowShell {
public:
    explicit ShellWindow(bool endsAtOnce = true)
        : WindowShell(QStringLiteral("Janela")), endsAtOnce_(endsAtOnce)
    {
        placeSkin(keyedSkin());
        watchApplicationEvents();
    }

    void FormActivate() override
    {
        ++activationCalls;
        if (takeFirstActivation())
            ++activations;
    }
    void exitProgram() override
    {
        ++exitCalls;
        if (exiting())
            return;
        beginExit();
        if (endsAtOnce_)
            endProgram();
    }
    void finishExit() { endProgram(); }

    int activationCalls = 0;
    int activations = 0;
    int exitCalls = 0;
    bool dropKeys = false;

protected:
    bool filterEvent(QObject*, QEvent* event) override
    {
        return dropKeys && event->type() == QEvent::KeyPress;
    }

private:
    bool endsAtOnce_;
};

}  // namespace

TEST(WindowShell, FormCreationNamesTheFormAndTheSkinShapesAndDragsIt)
{
    ShellWindow window;
    EXPECT_EQ(window.objectName(), "Form1");
    EXPECT_EQ(window.windowTitle(), "Janela");
    QLabel* Imp = findControl<QLabel>(window, "Imp");
    ASSERT_NE(Imp, nullptr);
    EXPECT_EQ(Imp->geometry(), QRect(0, 0, 40, 20));
    EXPECT_EQ(window.size(), QSize(40, 20));
    EXPECT_FALSE(window.mask().contains(QPoint(5, 5)));
    EXPECT_TRUE(window.mask().contains(QPoint(20, 5)));
    QTest::mousePress(Imp, Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_EQ(window.drag().state().active, 1);
    QTest::mouseRelease(Imp, Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_EQ(window.drag().state().active, 0);
}

TEST(WindowShell, TheFirstShowingQueuesTheFirstActivationOnce)
{
    ShellWindow window;
    window.show();
    EXPECT_EQ(window.activationCalls, 0);  // after the showing, not inside it
    QCoreApplication::processEvents();
    EXPECT_EQ(window.activations, 1);
    EXPECT_TRUE(window.activated());

    window.hide();
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.activationCalls, 1);

    // A window gone before its activation ran is not activated afterwards.
    auto gone = std::make_unique<ShellWindow>();
    gone->show();
    gone.reset();
    QCoreApplication::processEvents();
}

TEST(WindowShell, ClosingTakesTheExitPathAndIsLetThroughOnceTheProgramEnds)
{
    for (const bool endsAtOnce : {true, false}) {
        SCOPED_TRACE(endsAtOnce ? "ends at once" : "ends later");
        ShellWindow window(endsAtOnce);
        window.show();
        QSignalSpy terminate(&window, &WindowShell::terminateRequested);

        EXPECT_FALSE(window.close());
        EXPECT_EQ(window.exitCalls, 1);
        EXPECT_TRUE(window.exiting());
        EXPECT_EQ(terminate.count(), endsAtOnce ? 1 : 0);
        if (!endsAtOnce) {
            // The exit has begun but the program goes on: the window stays.
            EXPECT_FALSE(window.close());
            EXPECT_EQ(window.exitCalls, 2);
            window.finishExit();
        }
        window.finishExit();  // told once, however often asked
        EXPECT_EQ(terminate.count(), 1);
        EXPECT_TRUE(window.close());
    }
}

TEST(WindowShell, TheWindowsFilterSeesTheApplicationsEventsWhileItLives)
{
    QLineEdit elsewhere;
    auto window = std::make_unique<ShellWindow>();
    window->dropKeys = true;
    QTest::keyClicks(&elsewhere, "ab");
    EXPECT_EQ(elsewhere.text(), "");
    window->dropKeys = false;
    QTest::keyClicks(&elsewhere, "cd");
    EXPECT_EQ(elsewhere.text(), "cd");
    window.reset();
    QTest::keyClicks(&elsewhere, "e");
    EXPECT_EQ(elsewhere.text(), "cde");
}

TEST(WindowShell, TheScreenshotIsTransparentOutsideTheSkin)
{
    ShellWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.screenshot();
    ASSERT_EQ(shot.size(), QSize(40, 20));
    EXPECT_EQ(qAlpha(shot.pixel(5, 10)), 0);
    EXPECT_EQ(shot.pixelColor(20, 10), QColor(30, 90, 60));
}
