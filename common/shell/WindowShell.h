#pragma once

#include "WindowDrag.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;

// What both main windows do alike around their own handlers: the form's name, caption and font;
// the skin picture Imp, which shapes the window and drags it; the first activation, queued once at
// the first showing; the exit path, run once, which closing the window takes too; an application
// event filter for the window's own rules; the error box; and the window's picture as the desktop
// shows it. Each window keeps its handlers (FormActivate, exitProgram...) by their names.
class WindowShell : public QWidget {
    Q_OBJECT
public:
    using ErrorReporter = std::function<void(const QString& text)>;

    ~WindowShell() override;

    // The first activation, once per run; queued by the first showing.
    virtual void FormActivate() = 0;
    // The one path of every ordinary end: the exit button, closing the window, a stop signal.
    virtual void exitProgram() = 0;

    // A failure that ended one event's handling: the reporter when one is set (tests), else a
    // message box, or the console without a display.
    void showError(const QString& text);
    void setErrorReporter(ErrorReporter reporter) { errorReporter_ = std::move(reporter); }

    // The window as the desktop shows it: outside of the skin transparent.
    QImage screenshot();

    const QImage& skin() const { return skin_; }
    WindowDrag& drag() { return drag_; }
    bool activated() const { return activated_; }
    // The exit has begun.
    bool exiting() const { return exiting_; }

signals:
    // The exit has begun (the exit button, a close or a stop signal): a wait on the network from
    // now on should be short.
    void exitStarted();
    // The application is told to terminate: the message loop ends.
    void terminateRequested();

protected:
    // The start of form creation: the form's name, caption and font.
    explicit WindowShell(const QString& caption, QWidget* parent = nullptr);

    // The first step of form creation: the skin picture Imp at (0, 0) shapes the window and drags it.
    void placeSkin(const QImage& skin);
    // The last step of form creation: every event of the application passes filterEvent first.
    void watchApplicationEvents();
    // An event of the application before its receiver has it: true drops it.
    virtual bool filterEvent(QObject* watched, QEvent* event);

    // The first activation's own guard: true the first time only.
    bool takeFirstActivation();

    // The exit has begun: from here on it does not start again.
    void beginExit() { exiting_ = true; }
    // The application is told to terminate, once.
    void endProgram();
    bool terminated() const { return terminated_; }
    // Whether closing the window is let through; otherwise the close takes exitProgram. By default
    // once the application has been told to terminate.
    virtual bool closeAllowed() const { return terminated_; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The skin picture.
    QLabel* Imp = nullptr;
    QImage skin_;
    WindowDrag drag_;
    ErrorReporter errorReporter_;
    bool watching_ = false;
    bool activated_ = false;
    bool activationQueued_ = false;
    bool exiting_ = false;
    bool terminated_ = false;
};
