#pragma once

#include <cstdio>

namespace orvelin::bench {

struct Figure
{
    const char *name;
    double value;
    const char *unit;
};

/// Prints the line that every benchmark ends with.
inline void printRatio(const char *benchmark, const Figure &measured, const Figure &reference)
{
    std::printf("%s ratio=%.3f %s=%.4g%s %s=%.4g%s\n", benchmark, measured.value / reference.value,
                measured.name, measured.value, measured.unit, reference.name, reference.value,
                reference.unit);
}

/// Prints the line that a comparison with the mpv program ends with: the ratio against mpv given
/// the viewer's options, which the target judges, and then that against mpv as it ships.
inline void printRatio(const char *benchmark, const Figure &measured, const Figure &reference,
                       const Figure &shipped)
{
    std::printf("%s ratio=%.3f %s=%.4g%s %s=%.4g%s shipped=%.3f %s=%.4g%s\n", benchmark,
                measured.value / reference.value, measured.name, measured.value, measured.unit,
                reference.name, reference.value, reference.unit, measured.value / shipped.value,
                shipped.name, shipped.value, shipped.unit);
}

} // namespace orvelin::bench
