/*
 * Draws the report as one SVG string, appended piece by piece. Each row first gets a slot on the
 * horizontal axis, and the borders, bars, marks and star line all take their place from it. SVG
 * paints in document order, so what is appended later lies on top: grid, borders, bars, then the
 * star line. Rows must come in ascending level order, because a jump is found by comparing
 * neighbours.
 */
#include "app/autoplay/report_chart.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/play/campaign_levels.h"
#include "game/play/campaign_rules.h"

namespace snaptongue::app {
namespace {

// The plot's box inside the picture, in pixels.
constexpr double kLeft = 70;
constexpr double kTop = 60;
constexpr double kPlotHeight = 300;
constexpr double kSlot = 9;  // per level
// Three slots of 9 pixels, so a jump leaves 27 pixels empty.
constexpr double kGap = 3;   // slots left empty where the numbers jump
constexpr double kRight = 70;
// Room under the plot for the boss marks, level numbers, axis title and legend, which are placed
// by fixed offsets; a change here moves the legend.
constexpr double kBottom = 90;
constexpr const char* kWinColour = "#6aa84f";
constexpr const char* kStarColour = "#e69138";
constexpr const char* kBossColour = "#cc0000";

// One decimal is fine enough for pixels and keeps the picture's text short.
std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// A level missing from the campaign table counts as one without a boss.
bool IsBossLevel(int level) {
    const CampaignLevel* entry = FindCampaignLevel(level);
    return entry && std::ranges::any_of(entry->bosses, [](int n) { return n > 0; });
}

// `extra` follows the anchor's closing quote directly, so it has to begin with a space. The text
// goes in unescaped: a caller must not pass characters such as < or &.
std::string Text(double x, double y, const std::string& text, const char* anchor = "middle",
                 const std::string& extra = "") {
    return "<text x=\"" + Fixed(x) + "\" y=\"" + Fixed(y) + "\" text-anchor=\"" + anchor + "\"" +
           extra + ">" + text + "</text>\n";
}

// `style` holds ready attributes and needs no leading space, unlike the extra of Text.
std::string Line(double x1, double y1, double x2, double y2, const std::string& style) {
    return "<line x1=\"" + Fixed(x1) + "\" y1=\"" + Fixed(y1) + "\" x2=\"" + Fixed(x2) +
           "\" y2=\"" + Fixed(y2) + "\" " + style + "/>\n";
}

}  // namespace

std::string ReportChartSvg(std::span<const ReportRow> rows) {
    // Each level's slot from the left, with a gap where the numbers jump.
    std::vector<double> slots;
    double slot = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Levels 99, 100 and 201 get slots 0, 1 and 5: the jump adds 3 to the 2 already used.
        if (i > 0 && rows[i].level != rows[i - 1].level + 1) slot += kGap;
        slots.push_back(slot);
        slot += 1;
    }
    // At least one slot wide, so an empty report still gives a valid plot.
    const double plotWidth = std::max(1.0, slot) * kSlot;
    const double width = kLeft + plotWidth + kRight;
    const double height = kTop + kPlotHeight + kBottom;
    const double bottom = kTop + kPlotHeight;
    // The left edge of a row's slot; what belongs in its middle adds half a slot.
    auto x = [&](size_t i) { return kLeft + slots[i] * kSlot; };

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Fixed(width) +
                      "\" height=\"" + Fixed(height) + "\" viewBox=\"0 0 " + Fixed(width) + " " +
                      Fixed(height) +
                      "\" font-family=\"sans-serif\" font-size=\"12\">\n"
                      "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += Text(width / 2, 24, "Difficulty curve: the autoplayer's win rate and median stars",
                "middle", " font-size=\"16\" font-weight=\"bold\"");
    // Grid and axes: win rate on the left, stars on the right.
    for (int step = 0; step <= 4; ++step) {
        // SVG's y grows downwards, so heights are taken off the bottom: the 25 % line lies at 360
        // - 75 = 285.
        const double y = bottom - kPlotHeight * step / 4;
        svg += Line(kLeft, y, kLeft + plotWidth, y, "stroke=\"#dddddd\"");
        svg += Text(kLeft - 6, y + 4, std::to_string(step * 25) + " %", "end");
    }
    // Both scales share the full height, so 3 stars sit level with 100 %.
    for (int stars = 0; stars <= 3; ++stars)
        svg += Text(kLeft + plotWidth + 6, bottom - kPlotHeight * stars / 3 + 4,
                    std::to_string(stars) + " ★", "start", " fill=\"#b45f06\"");
    svg += Text(18, kTop + kPlotHeight / 2, "wins of games", "middle",
                " transform=\"rotate(-90 18 " + Fixed(kTop + kPlotHeight / 2) + ")\"");
    // Biome borders, before the bars so the bars stay readable.
    for (size_t i = 0; i < rows.size(); ++i) {
        // After a jump in the numbers come the extra levels, with backgrounds of their own.
        const int biome = BiomeOfLevel(rows[i].level);
        const bool jump = i > 0 && rows[i].level != rows[i - 1].level + 1;
        // The first row, a jump and a change of biome each get a border; other rows are passed
        // over.
        if (i > 0 && !jump && biome == BiomeOfLevel(rows[i - 1].level)) continue;
        svg += Line(x(i), kTop - 8, x(i), bottom, "stroke=\"#555555\" stroke-dasharray=\"4 3\"");
        svg += Text(
            x(i) + 3, kTop - 10,
            jump ? "from level " + std::to_string(rows[i].level) : "biome " + std::to_string(biome),
            "start", " fill=\"#555555\"");
    }
    // Bars, boss marks and level numbers.
    for (size_t i = 0; i < rows.size(); ++i) {
        const ReportRow& row = rows[i];
        // A level without games gets rate 0 instead of a division by zero. With 7 wins in 10 games
        // the bar is 210 pixels high.
        const double rate = row.games ? static_cast<double>(row.wins) / row.games : 0;
        const double barHeight = kPlotHeight * rate;
        // One pixel is left free on each side, so bars of neighbouring levels stay apart. The
        // title element is what a viewer shows on hovering.
        svg += "<rect x=\"" + Fixed(x(i) + 1) + "\" y=\"" + Fixed(bottom - barHeight) +
               "\" width=\"" + Fixed(kSlot - 2) + "\" height=\"" + Fixed(barHeight) + "\" fill=\"" +
               kWinColour + "\"><title>level " + std::to_string(row.level) + ": " +
               std::to_string(row.wins) + " of " + std::to_string(row.games) +
               " won, median stars " + Fixed(row.medianStars) + "</title></rect>\n";
        // A bar of height 0 looks the same for a level never won and one never played; the cross
        // marks the first.
        if (row.games && row.wins == 0)
            svg += Text(x(i) + kSlot / 2, bottom - 4, "×", "middle", " fill=\"#cc0000\"");
        if (IsBossLevel(row.level))
            svg += "<path d=\"M" + Fixed(x(i) + kSlot / 2) + " " + Fixed(bottom + 4) +
                   " l4 8 h-8 z\" fill=\"" + kBossColour + "\"/>\n";
        // A slot is too narrow for a number under every bar, so the tens are labelled, and the
        // first level of each run.
        if (row.level % 10 == 0 || i == 0 || (i > 0 && row.level != rows[i - 1].level + 1))
            svg += Text(x(i) + kSlot / 2, bottom + 26, std::to_string(row.level));
    }
    // The median stars, one polyline per run of consecutive levels.
    std::string points;
    // Ends the current run: draws its points, if there are some, and clears them for the next.
    auto flush = [&] {
        if (!points.empty())
            svg += "<polyline fill=\"none\" stroke=\"" + std::string(kStarColour) +
                   "\" stroke-width=\"2\" points=\"" + points + "\"/>\n";
        points.clear();
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        // Flushed before the new point is added, so the line does not cross the gap.
        if (i > 0 && rows[i].level != rows[i - 1].level + 1) flush();
        // A median of 2 stars lies at 360 - 200 = 160.
        points += Fixed(x(i) + kSlot / 2) + "," +
                  Fixed(bottom - kPlotHeight * rows[i].medianStars / 3) + " ";
    }
    // No jump follows the last run, so it is drawn here.
    flush();
    // Drawn after the bars, so the axis stays visible over their feet.
    svg += Line(kLeft, bottom, kLeft + plotWidth, bottom, "stroke=\"black\"");
    svg += Text(kLeft + plotWidth / 2, bottom + 44, "level");
    // Legend.
    const double legend = height - 24;
    svg += "<rect x=\"" + Fixed(kLeft) + "\" y=\"" + Fixed(legend - 10) +
           "\" width=\"12\" height=\"12\" fill=\"" + kWinColour + "\"/>\n";
    svg += Text(kLeft + 18, legend, "win rate", "start");
    svg += Line(kLeft + 100, legend - 4, kLeft + 124, legend - 4,
                "stroke=\"" + std::string(kStarColour) + "\" stroke-width=\"2\"");
    svg += Text(kLeft + 130, legend, "median stars (0 for a loss)", "start");
    svg += "<path d=\"M" + Fixed(kLeft + 320) + " " + Fixed(legend - 10) +
           " l5 10 h-10 z\" fill=\"" + kBossColour + "\"/>\n";
    svg += Text(kLeft + 332, legend, "boss level", "start");
    svg += Text(kLeft + 420, legend, "× never won", "start", " fill=\"#cc0000\"");
    // Repeats the dash style of the biome borders by hand; change both together.
    svg += Line(kLeft + 520, legend - 4, kLeft + 544, legend - 4,
                "stroke=\"#555555\" stroke-dasharray=\"4 3\"");
    svg += Text(kLeft + 550, legend, "biome border", "start");
    svg += "</svg>\n";
    return svg;
}

}  // namespace snaptongue::app
