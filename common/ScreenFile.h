#pragma once

#include <QString>
#include <QStringList>

// Any element whose line 0 names a JPEG picture can serve as a screen: it replaces the scene's
// background and keeps the position's hot areas. No other line is read.
class ScreenFile {
public:
    explicit ScreenFile(QStringList lines) : lines_(std::move(lines)) {}

    // A text without a line is no screen.
    bool hasPicture() const { return !lines_.isEmpty(); }
    QString picture() const { return lines_.value(0); }

private:
    QStringList lines_;
};
