// Every benchmark runs under the program's heap set-up, as the work it measures does in
// the program.

#include <tovrik/Memory/Process_heap.h>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    Tovrik::Memory::keep_freed_memory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
