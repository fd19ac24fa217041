#pragma once

#include <QString>

// The structure of a page, bounded before the web view takes it. The view lays a table out twice
// over to find its columns' widths, so each level of nested tables doubles the work on what lies
// inside (forty levels of a few hundred bytes would hold a program for good) and takes the stack
// one level deeper (five thousand crash it); and its reading of a page walks every element's
// ancestors, so elements nested without end take time without end. Here, in the view's own
// reading of the text:
//   - a table nested inside InputLimits::PageTableDepth others is flattened: its rows and cells
//     lose their table, their text follows as lines (a row's end breaks the line, a cell's end is
//     a blank);
//   - the tables' work is bounded too: each character inside n nested tables counts 2^n, each
//     cell PageCellWeight characters more; past InputLimits::PageTableWork the deepest level of
//     tables is flattened, and the next, until the page fits;
//   - an element that would stand deeper than InputLimits::PageElementDepth is cut: its tags go,
//     its text stays;
//   - an end tag of an element that takes no content (br, img, hr, meta), and a tag whose name is
//     quoted or holds a character reference, are left out: the view reads them in ways that would
//     reopen or hide structure;
//   - a run of text without a break opportunity (a blank, a new block or line) gets a zero-width
//     space every InputLimits::PageWordLength characters, which the view wraps it at: it lays a
//     long word out in time growing with its length squared. Only text gets one, never a tag, a
//     comment, a character reference or the text of a script or a style.
// The view places a table where it last wrote, which may lie inside a table the page has closed,
// so the text alone does not tell every table's depth: a page that keeps tables is read by the
// view's own reader once more, without its layout and loading nothing, and one whose tables
// come out deeper or heavier than the bounds there goes without tables at all. So is a page of
// much text, since not every break of the text is one in the view: where that reading still
// finds a run of twice the bound, the page gets a zero-width space every PageWordLength
// characters of its text, whatever its own breaks. An ordinary page comes out exactly as it went
// in.
namespace PageStructure {

QString bounded(const QString& html);

// A page of plain text, whose every blank the view shows: its runs get the same breaks.
QString boundedPlainText(const QString& text);

}  // namespace PageStructure
