#pragma once

namespace Notebook {

// The pages of the window's two notebooks, the same number in both.
enum Page { ConfigPage = 0, GamePageIndex = 1, EbookPage = 2, PlayerPageIndex = 3, ExtraPageIndex = 4 };

}  // namespace Notebook
