#pragma once

#include "OperatorSink.h"

#include <QPointer>

class ServerWindow;

// The server core's operator sink, made before the window that shows its texts: until a window is
// attached (and after it is gone) texts go to the console.
class WindowSink final : public OperatorSink {
public:
    void attach(ServerWindow* window);

    void showStatus(const QString& text) override;
    void showError(const QString& text) override;

private:
    QPointer<ServerWindow> window_;
};
