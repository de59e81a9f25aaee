// The main block of the benchmarks that drive real forms: one application on the offscreen
// platform, destroyed before the toolkit's own statics are.
#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "forms/forms.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::Application app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
