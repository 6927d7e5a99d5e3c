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

} // namespace orvelin::bench
