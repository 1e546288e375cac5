#pragma once
// What the search bar hands the maker's search page, and the draw that picks which
// variant of the page the reload timer shows.
#include <functional>
#include <string>
#include <string_view>

// The text as a double-quoted JavaScript string literal that evaluates to exactly the
// text: backslashes, both quotes, line breaks and other control characters are escape
// sequences, and "</" is written "<\/" so the literal can't close a script element.
// Double-byte characters are copied whole (the trail byte of 嘰 is a backslash).
std::string ScriptStringLiteral(std::string_view text);

// The call of the page's search function with the text as its one argument.
std::string SearchNowScript(std::string_view text);

// The query of the next reload for a draw of 0..99: "?n" once per run, when the draw is
// 95 or more and AltShown is still clear (it is then set); "?w" otherwise.
std::string NextSearchPageQuery(int Draw, bool& AltShown);

// Tests put a draw of their own in place of the clock-seeded one; an empty function
// restores it.
void SetSearchPageDraw(std::function<int()> Draw);
