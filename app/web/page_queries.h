#pragma once
// What the page (and a test driving the page) may ask the running game: the QA driver's
// questions that only look (scene, node, node*, count, pref, buttons, objects, get,
// timescale), answered as the driver answers them. Commands that act are refused, so the game
// in the page is played by touch alone.

#include <string>
#include <string_view>

namespace app {

class Host;

/// Answers questions about `host` from now on, through doors_ask (below); `host` must outlive
/// the page.
void answerPageQueries(Host& host);

/// The answer to one question line: the driver's answer, or "error: " and why.
std::string answerPageQuery(std::string_view line);

}  // namespace app

/// Called from the page: Module.ccall('doors_ask', 'string', ['string'], ['scene']).
extern "C" const char* doors_ask(const char* line);
