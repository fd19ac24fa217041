#include "WindowDrag.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A main form with a skin control and a caption lying on it, both bound to the drag.
struct DragFixture : testing::Test {
    QWidget form;
    QLabel* imp = new QLabel(&form);
    QLabel* caption = new QLabel(QStringLiteral("3.0"), &form);
    WindowDrag drag{form};

    void SetUp() override
    {
        form.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        form.setGeometry(100, 100, 300, 200);
        imp->setGeometry(0, 0, 300, 200);
        caption->setGeometry(250, 10, 30, 12);
        drag.bindDrag(imp);
        drag.bindDrag(caption);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    void TearDown() override
    {
        // Leave no button held for the next test.
        QTest::mouseRelease(imp, Qt::LeftButton, {}, QPoint(1, 1));
    }
};

}  // namespace

TEST_F(DragFixture, PressAndDragOnTheSkinMovesTheWindow)
{
    QTest::mousePress(imp, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(drag.state().active, 1);
    EXPECT_EQ(drag.state().x0, 40);
    EXPECT_EQ(drag.state().y0, 30);

    QTest::mouseMove(imp, QPoint(47, 25));
    EXPECT_EQ(form.pos(), QPoint(107, 95));

    // Back exactly at X0: the window's left stays; only its top follows.
    QTest::mouseMove(imp, QPoint(40, 40));
    EXPECT_EQ(form.pos(), QPoint(107, 105));

    QTest::mouseRelease(imp, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(drag.state().active, 0);
}

TEST_F(DragFixture, AnyButtonDragsAndTheCaptionDragsLikeTheSkin)
{
    QTest::mousePress(caption, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseMove(caption, QPoint(15, 2));
    EXPECT_EQ(form.pos(), QPoint(110, 97));
    QTest::mouseRelease(caption, Qt::RightButton, {}, QPoint(15, 2));
}

TEST_F(DragFixture, TheSecondPressOfADoubleClickStartsADragOfItsOwn)
{
    QTest::mousePress(imp, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(imp, Qt::LeftButton, {}, QPoint(20, 20));
    // The window system reports the second press of a double click as a double click.
    QTest::mouseDClick(imp, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(drag.state().active, 1);
    EXPECT_EQ(drag.state().x0, 30);
    QTest::mouseMove(imp, QPoint(36, 33));
    EXPECT_EQ(form.pos(), QPoint(106, 103));
    QTest::mouseRelease(imp, Qt::LeftButton, {}, QPoint(36, 33));
    EXPECT_EQ(drag.state().active, 0);
}

TEST_F(DragFixture, MovesWithoutAPressDoNothing)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 80), imp->mapToGlobal(QPointF(80, 80)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(imp, &move);
    EXPECT_EQ(form.pos(), QPoint(100, 100));

    QTest::mousePress(imp, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(imp, Qt::LeftButton, {}, QPoint(10, 10));
    QApplication::sendEvent(imp, &move);
    EXPECT_EQ(form.pos(), QPoint(100, 100));
}

TEST_F(DragFixture, PressReleaseBindingSetsAndClearsTheSharedState)
{
    // The editor's hot-area rectangle records its press point in the same state, without moving the
    // window itself.
    auto* shape = new QWidget(&form);
    shape->setGeometry(50, 50, 40, 40);
    shape->show();
    drag.bindPressRelease(shape);

    QTest::mousePress(shape, Qt::LeftButton, {}, QPoint(3, 4));
    EXPECT_EQ(drag.state().active, 1);
    EXPECT_EQ(drag.state().x0, 3);
    EXPECT_EQ(drag.state().y0, 4);
    QTest::mouseMove(shape, QPoint(30, 30));
    EXPECT_EQ(form.pos(), QPoint(100, 100));
    QTest::mouseRelease(shape, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(drag.state().active, 0);
}
