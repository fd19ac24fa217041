#pragma once

// What the tests of both e-book readers look at: a page and an index as the web host serves them,
// the requests it saw, the web view's page arriving, and the index outline as text.

#include "LineFile.h"
#include "TestHttpServer.h"
#include "TextCodec.h"
#include "WebView.h"

#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace EbookTestSupport {

inline QByteArray page(const QByteArray& text)
{
    return "<html><head><meta charset=\"utf-8\"></head><body><p>" + text + "</p></body></html>";
}

// A page whose text stands inside that many nested tables, as a hostile host may serve.
inline QByteArray nestedTables(int levels, const QByteArray& text)
{
    return page(QByteArray("<table><tr><td>").repeated(levels) + text +
                QByteArray("</td></tr></table>").repeated(levels));
}

// An index as it lies on the web host: Windows-1252 with CR LF.
inline QByteArray index(const QStringList& lines)
{
    return TextCodec::encode(LineFile::joinLines(lines));
}

inline QStringList requested(const TestHttpServer& web)
{
    QStringList targets;
    for (const auto& seen : web.seen())
        targets << QString::fromUtf8(seen.target);
    return targets;
}

// Dispatches events until the web view has nothing to open (at most a few seconds).
inline void settle(const WebView* view)
{
    for (int i = 0; i < 300 && view->loading(); ++i)
        QTest::qWait(10);
    QTest::qWait(20);
}

// The outline, each item's text after a tab per level; every item with children is expanded.
inline QStringList outline(const QTreeWidget* tree)
{
    QStringList lines;
    const std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int level) {
        lines << QString(level, u'\t') + item->text(0);
        EXPECT_TRUE(item->childCount() == 0 || item->isExpanded()) << item->text(0).toStdString();
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), level + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), 0);
    return lines;
}

inline QTreeWidgetItem* entry(const QTreeWidget* tree, const QString& text)
{
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// A click on the entry, or with none at beside, a point of the outline that holds no entry.
inline void click(QTreeWidget* tree, QTreeWidgetItem* entry, QPoint beside)
{
    const QPoint at = entry ? tree->visualItemRect(entry).center() : beside;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace EbookTestSupport
