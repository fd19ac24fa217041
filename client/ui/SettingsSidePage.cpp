/*
 * Builds the side settings page. The list shows each line of my games, and picking a row asks
 * GamesLists for that game through the guard. The proxy, port and server edits write straight into
 * ClientSettings. The check boxes act when clicked: one turns the sound off, and the other plays a
 * click and signals the new scroll-lock state. The list is refilled whenever the lines change.
 */
#include "SettingsSidePage.h"

#include "ClientSettings.h"
#include "EventGuard.h"
#include "GamesLists.h"
#include "JogosFile.h"
#include "LineList.h"
#include "ListClicks.h"
#include "PageStyle.h"
#include "SettingEdit.h"
#include "Sons.h"

#include <QCheckBox>
#include <QListWidget>

namespace {

// Each edit's changes are written through a reference into the settings field, so that field must
// outlive the page. The caption sits 3 pixels below the edit's top, at the page's left edge.
SettingEdit* settingEdit(QWidget* page, const char* name, const QString& label, const QRect& geometry,
                         QString& value)
{
    PageStyle::caption(page, label, 4, geometry.y() + 3);
    auto* edit = new SettingEdit(page, QString::fromLatin1(name), geometry);
    QObject::connect(edit, &SettingEdit::settingEdited, page,
                     [&value](const QString& text) { value = text; });
    return edit;
}

QCheckBox* checkBox(QWidget* page, const char* name, const QString& text, int y, const QString& hint)
{
    auto* box = new QCheckBox(text, page);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(4, y, 190, 18);
    box->setToolTip(hint);
    // Only the text colour changes, to navy; the rest of the palette stays as it was.
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, PageStyle::Navy);
    box->setPalette(palette);
    return box;
}

}  // namespace

SettingsSidePage::SettingsSidePage(ClientSettings& settings, LineList& jogos, Sons& sons, GamesLists& games,
                                   EventGuard& guard, QWidget* parent)
    : QWidget(parent), settings_(settings), jogos_(jogos), sons_(sons), games_(games), guard_(guard)
{
    setObjectName(QStringLiteral("Config1"));
    PageStyle::caption(this, QStringLiteral("Jogos nos quais você está cadastrado:"), 4, 2);
    Jogos = new QListWidget(this);
    Jogos->setObjectName(QStringLiteral("Jogos"));
    Jogos->setGeometry(4, 18, 193, 110);
    // Any change to the lines refills the whole list.
    connect(&jogos_, &LineList::changed, this, &SettingsSidePage::showJogos);
    ListClicks::follow(Jogos, [this](int row) { JogosClick(row); });

    Proxy = settingEdit(this, "Proxy", QStringLiteral("Proxy:"), QRect(62, 137, 135, 20), settings_.Proxy);
    PrPort = settingEdit(this, "PrPort", QStringLiteral("Porta:"), QRect(62, 164, 60, 20), settings_.PrPort);
    Server =
        settingEdit(this, "Server", QStringLiteral("Servidor:"), QRect(62, 191, 135, 20), settings_.Server);

    Cds = checkBox(this, "Cds", QStringLiteral("Sem som"), 222, QStringLiteral("Sem efeitos sonoros"));
    Rol = checkBox(this, "Rol", QStringLiteral("Rolagem do texto"), 244,
                   QStringLiteral("Trava a rolagem das mensagens recebidas"));
    connect(Cds, &QCheckBox::clicked, this, &SettingsSidePage::CdsClick);
    connect(Rol, &QCheckBox::clicked, this, &SettingsSidePage::RolClick);

    showSettings();
    // Both start out filled, so the page is complete before any signal arrives.
    showJogos();
}

void SettingsSidePage::showSettings()
{
    Proxy->showSetting(settings_.Proxy);
    PrPort->showSetting(settings_.PrPort);
    Server->showSetting(settings_.Server);
}

void SettingsSidePage::showJogos()
{
    Jogos->clear();
    // One item is added per line, in order, so a row number is also the line's index. pickMyGame
    // relies on this match.
    for (const QString& line : jogos_.lines())
        Jogos->addItem(JogosFile::shownPart(line));
}

void SettingsSidePage::CdsClick()
{
    // The box's state after the click decides it: checked means sound off.
    sons_.setSoundOff(Cds->isChecked());
}

void SettingsSidePage::JogosClick(int row)
{
    guard_.run([this, row] { games_.pickMyGame(row); });
}

void SettingsSidePage::RolClick()
{
    // The click sound plays before the signal, so it is heard even as the scroll lock changes.
    sons_.play(Sons::Click);
    emit scrollLockChanged(Rol->isChecked());
}

#include "moc_SettingsSidePage.cpp"
