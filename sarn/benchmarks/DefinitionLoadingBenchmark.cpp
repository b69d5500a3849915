// Loading every shipped device definition (device abstractions, processing-object classes,
// loudspeaker designs) through the framework's readers, beside a bare TinyXML parse of the same
// documents. Prints the ratio of the two at the end.

#include "sarn/core/DABuiltInInterfaces.h"
#include "sarn/core/DeviceAbstractionFactory.h"
#include "sarn/core/DeviceAbstractionInterface.h"
#include "sarn/core/OstObjectFactory.h"
#include "sarn/laws/VomoControlLaws.h"
#include "sarn/readers/CDesignParser.h"
#include "sarn/readers/CPOClassInfo.h"
#include "sarn/readers/CPOParser.h"
#include "sarn/readers/DAParser.h"
#include "sarn/runtime/Configuration.h"
#include "sarn/runtime/RecallTable.h"
#include "sarn/runtime/Sarn.h"
#include "sarn/runtime/VDFactory.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace {

// The XML texts as whole strings, one list for each definition folder, so that both benchmarks go
// through the same input.
struct Documents
{
    std::vector<std::string> deviceAbstractions;
    std::vector<std::string> classes;
    std::vector<std::string> designs;

    // The pointers refer to this object's own lists and hold only while it lives; the one object
    // used here is the static in documents().
    std::vector<const std::vector<std::string>*> all() const
    {
        return {&deviceAbstractions, &classes, &designs};
    }
};

std::vector<std::string> readFolder(const std::string& folder)
{
    std::vector<std::filesystem::path> paths;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(OMBREL_DEFINITIONS_DIR) + "/" + folder)) {
        if (entry.path().extension() == ".xml") {
            paths.push_back(entry.path());
        }
    }
    // A directory iterator gives entries in no specified order; sorting the paths makes the load
    // order the same on each run.
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> texts;
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return texts;
}

const Documents& documents()
{
    // Read on the first call and kept until the program ends, so later iterations work from
    // memory.
    static const Documents read{readFolder("DeviceAbstractions"), readFolder("ProcessingObjects"),
                                readFolder("ConfigurationFiles")};
    return read;
}

void BM_BareTinyXmlParse(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto* folder : documents().all()) {
            for (const std::string& text : *folder) {
                TiXmlDocument document;
                document.Parse(text.c_str());
                // Uses the parse result, so that the compiler can't drop the work being timed.
                benchmark::DoNotOptimize(document.RootElement());
            }
        }
    }
}
BENCHMARK(BM_BareTinyXmlParse);

void BM_LoadAllDefinitions(benchmark::State& state)
{
    for (auto _ : state) {
        Sarn::DeviceAbstractionFactory factory;
        const Sarn::DAParser daParser;
        for (const std::string& text : documents().deviceAbstractions) {
            factory.addInterface(daParser.vParseDefinitionData(text));
        }
        // These two interfaces are built in code, not parsed from a text, so the bare parse has no
        // counterpart to them.
        factory.addInterface(std::make_unique<Sarn::DA_HalvenmooSensorInterface>());
        factory.addInterface(std::make_unique<Sarn::DA_HalvenmoorParamInterface>());

        const Sarn::CPOParser poParser;
        Sarn::CPOClassInfo classInfo;
        for (const std::string& text : documents().classes) {
            poParser.vParseDefinitionData(classInfo, text);
        }
        std::list<Sarn::Configuration> configurations;
        const Sarn::CDesignParser designParser(poParser);
        for (const std::string& text : documents().designs) {
            // Each design gets a fresh recall table, while the configurations of all the designs
            // gather in one list.
            Sarn::RecallTable table;
            designParser.vParseString(text, configurations, table);
        }
        benchmark::DoNotOptimize(configurations.size());

        // Taking the registrations out again is left out of the measured time. They are not held
        // by the locals above, so without this they would still be there when the next iteration
        // loads the same definitions.
        state.PauseTiming();
        for (const auto& entry : classInfo.processingObjectClasses) {
            Sarn::OstObjectFactory::removeStructure(static_cast<unsigned short>(entry.first));
        }
        // Unlike the processing-object classes, whose ids come from what was parsed, these are a
        // fixed range, both ends included: a change to the ids the designs register has to be made
        // here too.
        for (unsigned short vdClass = 1191; vdClass <= 1196; ++vdClass) {
            Sarn::VDFactory::removeStructure(vdClass);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAllDefinitions);

// Keeps each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // A later run of the same name replaces the earlier time. The times are in each run's own
    // unit, so the ratio holds only while both benchmarks use the same one.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    Sarn::startup();
    Sarn::add_VomoControlLaws();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double baseline = reporter.times["BM_BareTinyXmlParse"];
    const double loading = reporter.times["BM_LoadAllDefinitions"];
    // A benchmark left out, by a filter for instance, has no entry, and the lookup above gives 0;
    // no ratio is printed then, which also avoids dividing by zero. With 2 ms for the bare parse
    // and 9 ms for the loading, the line says 4.5 times.
    if (baseline > 0 && loading > 0) {
        std::printf(
            "Loading all shipped definitions takes %.1f times a bare TinyXML parse of the same documents.\n",
            loading / baseline);
    }
    Sarn::shutdown();
    return 0;
}
