#pragma once

#include <QObject>

class ChatLog;
class GamePage;
class QColor;
class QTextCursor;
class QTextEdit;
struct ChatParagraph;

// The chat view Memo2 on the game page, showing the ChatLog as it goes: each paragraph goes in
// as plain text with its prepared formats (nothing from the network is read as rich text, so
// "<b>" or "&amp;" show as sent and nothing is loaded). Read-only, selectable, no frame, the
// vertical scroll bar always shown, Arial 9 points. Unless the scroll lock Rol holds it (ticked,
// and the view without the focus), each addition scrolls to the end.
class ChatView : public QObject {
    Q_OBJECT
public:
    // Points are 4/3 of a pixel (96 dpi).
    static constexpr double PixelsPerPoint = 4.0 / 3.0;

    // Memo2 is made on the page, above the scene and the place strip's overlay.
    ChatView(GamePage& page, ChatLog& log);

    // The chat view under the scene (504 x 88 at (0, 243), at start) or over the whole game page.
    void SceneLayout();
    void ChatLayout();
    // The view has the scene layout's height.
    bool showsSceneLayout() const;

    // Rol: ticked, lines added while the chat view lacks the focus do not scroll it.
    void setScrollLock(bool locked) { scrollLock_ = locked; }
    bool scrollLock() const { return scrollLock_; }

    // The view's background, the skin's colour.
    void setBaseColour(const QColor& colour);

private:
    void show(qsizetype first);
    // The oldest count paragraphs out of the view.
    void drop(qsizetype count);
    void insert(QTextCursor& cursor, const ChatParagraph& paragraph);

    const ChatLog& log_;
    QTextEdit* Memo2 = nullptr;
    bool empty_ = true;
    bool scrollLock_ = false;
};
