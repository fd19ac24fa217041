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

}  // namespace InputLimits
