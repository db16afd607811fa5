#pragma once
// The campaign report in words, for a reader: the levels never won first, each with what the
// games show of why (the allowance against the hits needed, the best game's hits), then a line
// per level: wins, best stars, median throws left, and the share of wins that needed a sweep,
// a power-up bug or the bank.

#include <span>
#include <string>

#include "app/autoplay/campaign_report.h"

namespace snaptongue::app {

// `name`: the table's file name without its extension, which the chart shares.
std::string ReportSummaryMarkdown(std::span<const ReportRow> rows, const std::string& name);

// Why a level was never won, as far as its games tell: "allowance 13 for 27 hits; best seen 22
// hits in 13 throws".
std::string NeverWonReason(const ReportRow& row);

}  // namespace snaptongue::app
