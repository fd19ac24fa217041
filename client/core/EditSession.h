#pragma once

#include "Strip.h"

#include <QObject>
#include <QString>
#include <QStringList>

class ServerLink;
class StatusSink;
struct ClientSettings;
struct ElementReply;
struct OwnPlayerState;

// In-game editing: the element open in the code editor Memo3 and its save ("nva").
// EditKind and EditName change only when an editor opens, so a save always writes the text under
// the name of the element it came from: a position under the name of the position shown, an
// object with the strip and slot it was taken from. An action opens when its "txa" answers the
// one "sla:" sent for it (PendingEdit); a "txa" that cannot be paired with it changes nothing.
// A save that went out is announced (positionSaved, objectSaved) for the scene and the strips to
// show it.
class EditSession : public QObject {
    Q_OBJECT
public:
    enum Kind : int { Nothing = 0, Action = 1, Position = 2, Object = 3 };
    using Strip = ::Strip;

    EditSession(const ClientSettings& settings, const OwnPlayerState& player, ServerLink& link,
                StatusSink& status, QObject* parent = nullptr);

    // Ctrl+click on an action link (the caller checked PermEditGame): "sla:" + target, and once it
    // went out PendingEdit := the target.
    void requestAction(const QString& target);
    // Ctrl+click on a position link (the caller checked PermEditGame): the editor opens with the
    // shown position's text posic when its author line (line 3) lets the player edit it. Nothing
    // while the name of the position shown is unknown (empty).
    bool openPosition(const QString& shownPosition, const QString& posic);
    // Ctrl+click on a filled object slot (the caller checked PermEditObjects): the editor opens
    // with the record's ten lines when its author line (line 8) lets the player edit it, each
    // followed by CR LF, the last one only when the record's text had a final break.
    bool openObject(const QStringList& record, Strip strip, int slot, bool finalBreak = true);

    // "txa": the text asked for with "sla".
    void handleTxa(const ElementReply& action);

    // The save (Bx7): memoText, Memo3's text as the editor holds it (lines separated by "\n").
    void saveElement(const QString& memoText);

    int EditKind() const { return kind_; }
    const QString& EditName() const { return name_; }
    const QString& PendingEdit() const { return pending_; }

    // Between the wire (lines separated by CR LF) and the editor ("\n"): an unchanged text goes
    // back byte for byte.
    static QString memoText(const QString& text);
    static QString wireText(const QString& memoText);

signals:
    // Memo3 := text (wire form), Label40 := caption, Abook1 shows the editor.
    void editorOpened(const QString& text, const QString& caption);
    // Memo3 is emptied.
    void editorEmptied();
    // Abook1 shows the online list again.
    void editorLeft();
    // A position's save went out, text its whole new text (wire form): it is shown at once.
    void positionSaved(const QString& text);
    // An object's save went out: the object named name (empty when its record names none), opened
    // from the strip's slot.
    void objectSaved(::Strip strip, int slot, const QString& name);

private:
    bool mayEdit(const QString& authorLine) const;
    void open(Kind kind, const QString& name, const QString& text, const QString& caption);

    const ClientSettings& settings_;
    const OwnPlayerState& player_;
    ServerLink& link_;
    StatusSink& status_;

    int kind_ = Nothing;
    QString name_;
    Strip strip_ = Strip::Player;
    int slot_ = 0;

    QString pending_;
    int slasSinceTxa_ = 0;
    bool openedSinceSla_ = false;
};
