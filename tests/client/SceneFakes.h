#pragma once

#include "ClientFakes.h"
#include "FakeSceneWindow.h"
#include "ScriptFakes.h"

#include "ClientSettings.h"
#include "EditSession.h"
#include "ElementReply.h"
#include "EventGuard.h"
#include "ObjectStrips.h"
#include "PlaceScene.h"
#include "SceneJobs.h"
#include "Sons.h"
#include "TextHolder.h"

#include <QStringList>

// The scene and the strips over recorded fakes, with the code editor's session, wired as the
// client core wires them. What the editor shows is recorded: its caption and its text.
struct SceneSession {
    FakeLink link;
    FakeStatus status;
    FakeFiles files;
    FakeSoundBank bank;
    Sons sons{bank};
    ClientSettings settings;
    OwnPlayerState player;
    EditSession editing{settings, player, link, status};
    TextHolder Regras;
    QStringList errors;  // what the event guard would show in a box
    EventGuard guard{status};
    bool downloading = false;
    SceneJobs jobs{guard, [this] { return downloading; }};
    ObjectStrips strips{{link, status, sons, files, player, editing, Regras}};
    FakeSceneWindow window;
    PlaceScene scene{{link, status, files, player, strips, editing, Regras, jobs, window}};
    QStringList editorCaptions;
    QString editorText;

    SceneSession()
    {
        guard.setErrorBox([this](const QString& text) { errors << text; });
        settings.Nick = QStringLiteral("ana");
        strips.attach(&window);
        followEditorSaves(editing, scene, strips);
        QObject::connect(&editing, &EditSession::editorOpened,
                         [this](const QString& text, const QString& caption) {
                             editorText = text;
                             editorCaptions << caption;
                         });
    }

    // A position's text as the server sends it, lines closed by CR LF.
    static QString text(const QStringList& lines)
    {
        QString joined;
        for (const QString& line : lines)
            joined += line + QStringLiteral("\r\n");
        return joined;
    }
};
