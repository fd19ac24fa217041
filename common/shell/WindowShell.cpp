/*
 * Base of both main windows. The constructor sets name, caption and font, placeSkin shapes the
 * window to its skin label and binds that label to dragging, and showEvent queues FormActivate
 * once. endProgram emits terminateRequested once, closeEvent turns a close it does not allow into
 * exitProgram, and an application-wide filter, once installed, passes every event through
 * filterEvent.
 */
#include "WindowShell.h"

#include "ErrorBox.h"
#include "Fonts.h"
#include "SkinRegion.h"
#include "WindowScreenshot.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>

WindowShell::WindowShell(const QString& caption, QWidget* parent) : QWidget(parent), drag_(*this)
{
    Fonts::installSubstitutes();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(caption);
    setFont(Fonts::formFont());
}

WindowShell::~WindowShell()
{
    // Removed only when watchApplicationEvents installed it.
    if (watching_)
        qApp->removeEventFilter(this);
}

void WindowShell::placeSkin(const QImage& skin)
{
    skin_ = skin;
    Imp = new QLabel(this);
    Imp->setObjectName(QStringLiteral("Imp"));
    Imp->setPixmap(QPixmap::fromImage(skin_));
    Imp->setGeometry(0, 0, skin_.width(), skin_.height());
    // The skin is stored first; ApplySkinRegion then sizes and masks this window to it.
    ApplySkinRegion(*this, skin_);
    drag_.bindDrag(Imp);
}

void WindowShell::watchApplicationEvents()
{
    if (watching_)
        return;
    watching_ = true;
    qApp->installEventFilter(this);
}

bool WindowShell::filterEvent(QObject*, QEvent*)
{
    return false;
}

bool WindowShell::eventFilter(QObject* watched, QEvent* event)
{
    if (filterEvent(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void WindowShell::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!activationQueued_) {
        activationQueued_ = true;
        // Queued, so FormActivate runs from the event loop after the show has been handled; the
        // flag keeps later showings from queuing it again.
        QMetaObject::invokeMethod(
            this, [this] { FormActivate(); }, Qt::QueuedConnection);
    }
}

bool WindowShell::takeFirstActivation()
{
    if (activated_)
        return false;
    activated_ = true;
    return true;
}

void WindowShell::endProgram()
{
    if (terminated_)
        return;
    terminated_ = true;
    emit terminateRequested();
}

void WindowShell::closeEvent(QCloseEvent* event)
{
    if (closeAllowed()) {
        event->accept();
        return;
    }
    // Closing from the desktop ends the program as the exit button does.
    event->ignore();
    exitProgram();
}

void WindowShell::showError(const QString& text)
{
    if (errorReporter_) {
        errorReporter_(text);
        return;
    }
    showErrorBox(this, text);
}

QImage WindowShell::screenshot()
{
    return windowScreenshot(*this);
}

#include "moc_WindowShell.cpp"
