#pragma once

#include <QtGlobal>

// What both programs accept of what another host sends them or another program wrote: every
// download and every picture read from a file keeps these bounds, whoever asks for it. The
// "Limits" section of docs/protocol.md lists them beside the others.
namespace InputLimits {

// A downloaded file (a game file, an e-book or news index, the address list) holds at most this
// many bytes. A response that announces more is refused before its body is read; one that sends
// more is cut there; either way the download fails and nothing of it is kept. The largest game
// file of the demo, its bell, is 65 KB; a picture of the whole scene is well under one MB.
inline constexpr qint64 DownloadBytes = qint64(16) * 1024 * 1024;

// A download that has not ended this long after it was asked for fails, however steadily the
// bytes trickle in.
inline constexpr int DownloadDeadlineMs = 60'000;

// A download (or a web page) that receives nothing for this long fails.
inline constexpr int DownloadSilenceMs = 30'000;

// What a web host sends around a body is bounded as the body is: the head of a response (its
// status line and header lines, with those of any interim "100 Continue" before it), the trailers
// after a chunked body, and a chunk's size line, each at most this many bytes. Past it the download
// fails at once. Real heads are well under 8 KiB.
inline constexpr qint64 HttpHeadBytes = 64 * 1024;

// The game-file cache of all games together (every game's folder in the client's program folder)
// holds at most this many bytes, each file counted by the 4 KiB blocks it takes on a disk. It makes
// room for a new file by removing the files used longest ago. The demo's whole game is under 1 MB.
inline constexpr qint64 GameCacheBytes = qint64(256) * 1024 * 1024;

// A picture whose header declares more pixels than this, or a side longer than PictureSide, is
// not decoded: nothing is allocated for it. 4096 x 4096 is far beyond any picture the windows
// show, and its decoded form takes 64 MB.
inline constexpr qint64 PicturePixels = qint64(4096) * 4096;
inline constexpr int PictureSide = 16384;

// Whether a picture whose header declares width x height keeps within both; a bitmap stored top
// down declares a negative height, which counts by its size.
constexpr bool pictureFits(qint64 width, qint64 height)
{
    width = width < 0 ? -width : width;
    height = height < 0 ? -height : height;
    return width <= PictureSide && height <= PictureSide && width * height <= PicturePixels;
}

// The chat view keeps the newest paragraphs that fit within both bounds, in the view and in the
// saved log; the oldest leave first. A paragraph's bytes are its text and the CR LF it is saved
// with. A day of an ordinary busy game, a line of 60 bytes a second, is 259,200 paragraphs
// (a blank line, the name, the text) and 5.7 MB: inside both. The view takes about 620 bytes a
// paragraph and 5.5 a character, so a server that sends without end keeps the client under
// 300 MB.
inline constexpr qsizetype ChatParagraphs = 300'000;
inline constexpr qsizetype ChatBytes = qsizetype(8) * 1024 * 1024;

// The structure of a page the web view shows (PageStructure). The view lays out nested tables in
// twice the time at each level and recurses once per level: 8 empty levels take 2 ms, 14 take
// 0.4 s, 18 take 6 s and 20 more than 20 s; about 3,000 overflow a stack of 8 MiB. So a table
// inside 8 others is flattened. Content deep in tables costs twice as much at every level too
// (20 KB of text inside 8 tables takes 1.5 s), so a page whose tables weigh more than
// PageTableWork, each character inside n tables counting 2^n and each cell PageCellWeight
// characters more (a cell costs as much as that much text), loses its deepest level of tables
// until it fits: at the bound, 1 MB of text inside one table or 8 KB inside eight, layout takes
// about 0.6 s. Reading elements nested n deep takes time growing with n squared (20,000 take 4 to
// 24 s), so an element deeper than PageElementDepth is cut, its text kept. The manuals and the
// news nest one table at most and a dozen elements.
inline constexpr int PageTableDepth = 8;
inline constexpr qint64 PageTableWork = qint64(2) * 1024 * 1024;
inline constexpr int PageCellWeight = 32;
inline constexpr int PageElementDepth = 256;

// The view wraps a word longer than its line anywhere, but finds each line's end by measuring the
// rest of the word again, so a word takes time growing with its length squared: 200,000 characters
// take 2.6 s, 400,000 take 10 s, 1 MiB two minutes and 4 MiB twenty minutes or more.
// So a run of a page's text without a break opportunity gets an invisible one (a zero-width
// space) every PageWordLength characters, HTML and plain text alike, each tag inside the run
// counting PageWordTagWeight characters (a word in pieces of other formats costs the view several
// times as much); a 4 MiB page of such runs then shows in about 2.5 s, as one of words that long
// does. The manuals and the news have no word over 40 characters.
inline constexpr qsizetype PageWordLength = 1000;
inline constexpr qsizetype PageWordTagWeight = 16;

}  // namespace InputLimits
