#pragma once

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace orvelin::bench {

/// A comparison with the mpv program goes in rounds, each of the viewer, mpv given the viewer's
/// options and mpv as it ships, one right after the other, so that a drift in the machine's load
/// reaches all three alike. An odd count has a middle.
constexpr int kDefaultRounds = 5;

/// What one run of the viewer or of mpv cost.
struct Cost
{
    double cpuSeconds = 0;
    double peakMegabytes = 0;
};

inline void printCost(const char *who, const Cost &cost)
{
    std::printf("%s: %.3g s, %.4g MB\n", who, cost.cpuSeconds, cost.peakMegabytes);
    std::fflush(stdout);
}

struct Round
{
    double viewer = 0;
    double reference = 0;
    double shipped = 0;
    /// What the X servers of the viewer and of the reference spent meanwhile, where the two
    /// had servers of their own; negative where not counted.
    double viewerServer = -1;
    double referenceServer = -1;
};

/// The command line of a comparison: "[--rounds N] [WORD]". Empty for any other.
struct Comparison
{
    int rounds = kDefaultRounds;
    std::string_view word;
};

inline std::optional<Comparison> readComparison(std::span<char *const> arguments)
{
    Comparison comparison;
    bool hasWord = false;
    for (auto it = arguments.begin(); it != arguments.end(); ++it) {
        const std::string_view argument(*it);
        if (argument == "--rounds" && std::next(it) != arguments.end()) {
            const std::string_view count(*++it);
            const auto [end, error] =
                std::from_chars(count.data(), count.data() + count.size(), comparison.rounds);
            if (error != std::errc() || end != count.data() + count.size()
                || comparison.rounds < 1) {
                return std::nullopt;
            }
        } else if (!hasWord && !argument.starts_with("--")) {
            comparison.word = argument;
            hasWord = true;
        } else {
            return std::nullopt;
        }
    }
    return comparison;
}

inline double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// Prints each round, and then the line that the benchmark ends with: each ratio is the median of
/// the rounds' ratios, each figure the median of its own.
inline void printRounds(const char *benchmark, std::span<const Round> rounds, const char *unit)
{
    std::vector<double> viewer, reference, shipped, ratio, shippedRatio, viewerServer,
        referenceServer, serverRatio;
    for (size_t i = 0; i < rounds.size(); ++i) {
        const Round &round = rounds[i];
        std::printf("round %zu: viewer=%.4g%s mpv=%.4g%s mpv-shipped=%.4g%s ratio=%.3f", i + 1,
                    round.viewer, unit, round.reference, unit, round.shipped, unit,
                    round.viewer / round.reference);
        viewer.push_back(round.viewer);
        reference.push_back(round.reference);
        shipped.push_back(round.shipped);
        ratio.push_back(round.viewer / round.reference);
        shippedRatio.push_back(round.viewer / round.shipped);
        if (round.viewerServer >= 0 && round.referenceServer >= 0) {
            const double withServers =
                (round.viewer + round.viewerServer) / (round.reference + round.referenceServer);
            std::printf(" x-viewer=%.4g%s x-mpv=%.4g%s with-x-ratio=%.3f", round.viewerServer, unit,
                        round.referenceServer, unit, withServers);
            viewerServer.push_back(round.viewerServer);
            referenceServer.push_back(round.referenceServer);
            serverRatio.push_back(withServers);
        }
        std::printf("\n");
    }
    std::printf("%s ratio=%.3f viewer=%.4g%s mpv=%.4g%s shipped=%.3f mpv-shipped=%.4g%s", benchmark,
                median(ratio), median(viewer), unit, median(reference), unit, median(shippedRatio),
                median(shipped), unit);
    if (serverRatio.size() == rounds.size() && !rounds.empty()) {
        std::printf(" with-x-ratio=%.3f x-viewer=%.4g%s x-mpv=%.4g%s", median(serverRatio),
                    median(viewerServer), unit, median(referenceServer), unit);
    }
    std::printf("\n");
}

/// The figures of one run in each round, by its name.
struct Column
{
    const char *name;
    std::vector<double> values;
};

/// As `printRounds`, for a comparison of the program with itself: each column after the second is
/// judged against the second, as the first is, and its ratio is named after it.
inline void printColumns(const char *benchmark, std::span<const Column> columns, const char *unit)
{
    const auto ratios = [&](const Column &column) {
        std::vector<double> ratio;
        for (size_t i = 0; i < column.values.size(); ++i)
            ratio.push_back(column.values[i] / columns[1].values[i]);
        return ratio;
    };
    for (size_t round = 0; round < columns[0].values.size(); ++round) {
        std::printf("round %zu:", round + 1);
        for (const Column &column : columns)
            std::printf(" %s=%.4g%s", column.name, column.values[round], unit);
        std::printf(" ratio=%.3f\n", columns[0].values[round] / columns[1].values[round]);
    }
    std::printf("%s ratio=%.3f", benchmark, median(ratios(columns[0])));
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 1)
            std::printf(" %s-ratio=%.3f", columns[i].name, median(ratios(columns[i])));
        std::printf(" %s=%.4g%s", columns[i].name, median(columns[i].values), unit);
    }
    std::printf("\n");
}

} // namespace orvelin::bench
