// gridview's memory with a CSV file of 5,000,000 lines: what it keeps resident beyond the mapped
// file, after opening it, after a hundred pages down and after the jump to the last line (End).
//
// The file is generated in a temporary folder and deleted at the end. gridview runs as it does
// on the headless desktop (its session, its main window, its grids), driven by keys through the
// system input queue. The resident memory is the process's (VmRSS of /proc/self/status) less the
// file's resident pages (the Rss of its mappings in /proc/self/smaps): what gridview and the
// platform hold, not the file's own bytes, which the kernel reads in as they are touched and may
// drop again. Counters, in KB unless named otherwise, for each stage (`open`, `pages`, `last`):
//   rss_beyond_file_<stage>   the resident memory beyond the file, less that before opening it
//   file_resident_<stage>     the file's resident pages
//   index_rows_<stage>        the records the row index knows
//   index_kb_<stage>          the memory the row index holds for them
// and `file_mb`, the file's size. The row index grows with the rows the view has reached: one
// screen after opening, a hundred pages later, the whole file only once End has asked for its
// last line.
#include "gridview/session.h"

#include "win16/harness.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kLines = 5000000;
constexpr int kPagesDown = 100;
// gridview's own desktop.
constexpr int16_t kDesktopWidth = 800;
constexpr int16_t kDesktopHeight = 600;

// A header and kLines - 1 records of four fields: a number, a text, an amount and a date.
void WriteCsv(const std::filesystem::path& path)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::perror(path.c_str());
        std::abort();
    }
    std::fputs("id,item,amount,date\n", f);
    char line[96];
    for (int i = 1; i < kLines; ++i) {
        char* p = std::to_chars(line, line + 16, i).ptr;
        p = std::to_chars(std::copy_n(",item ", 6, p), p + 16, i % 997).ptr;
        p = std::to_chars(std::copy_n(",", 1, p), p + 16, 10000 + i % 90000).ptr;
        p = std::copy_n(".50,03/12/1995\n", 15, p);
        std::fwrite(line, 1, static_cast<size_t>(p - line), f);
    }
    std::fclose(f);
}

// A "Key:   123 kB" line's figure.
double KbOf(const std::string& line)
{
    const size_t at = line.find_first_of("0123456789");
    return at == std::string::npos ? 0.0 : std::stod(line.substr(at));
}

double ProcessResidentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return KbOf(line);
    return 0.0;
}

// The resident pages of every mapping of `path`.
double FileResidentKb(const std::string& path)
{
    std::ifstream smaps("/proc/self/smaps");
    bool of_file = false;
    double kb = 0.0;
    for (std::string line; std::getline(smaps, line);) {
        // A mapping's header starts with its address range, in lowercase hexadecimal.
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
            !std::isupper(static_cast<unsigned char>(line[0])))
            of_file = line.ends_with(" " + path);
        else if (of_file && line.starts_with("Rss:"))
            kb += KbOf(line);
    }
    return kb;
}

class GridviewMemory {
public:
    explicit GridviewMemory(benchmark::State& state, std::string path)
        : state_(state), path_(std::move(path))
    {
    }

    void Open()
    {
        baseline_kb_ = ProcessResidentKb();
        gridview::Options options;
        options.csv_path = path_;
        std::string error;
        session_ = gridview::Session::Start(instance_, options, "", &error);
        if (!session_) {
            state_.SkipWithError(error.c_str());
            return;
        }
        desktop_.Pump();
    }
    bool IsOpen() const { return session_ != nullptr; }

    void Keys(BYTE vk, int times)
    {
        for (int i = 0; i < times; ++i)
            desktop_.Key(vk);
        desktop_.Pump();
    }

    void Report(const std::string& stage)
    {
        const double file_kb = FileResidentKb(path_);
        const csv::RecordIndex& index = session_->app().csv->Index();
        state_.counters["rss_beyond_file_" + stage] = ProcessResidentKb() - file_kb - baseline_kb_;
        state_.counters["file_resident_" + stage] = file_kb;
        state_.counters["index_rows_" + stage] = static_cast<double>(index.Known());
        state_.counters["index_kb_" + stage] = static_cast<double>(index.HeldBytes()) / 1024.0;
    }

private:
    benchmark::State& state_;
    std::string path_;
    harness::Desktop desktop_{kDesktopWidth, kDesktopHeight};
    HINSTANCE instance_ = desktop_.CreateInstance("GRIDVIEW");
    double baseline_kb_ = 0.0;
    std::unique_ptr<gridview::Session> session_;
};

void BM_GridviewMemory(benchmark::State& state)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("gridview_memory_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / "lines.csv";
    WriteCsv(path);
    state.counters["file_mb"] =
        static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
    for (auto _ : state) {
        GridviewMemory gridview(state, std::filesystem::canonical(path).string());
        gridview.Open();
        if (!gridview.IsOpen())
            break;
        gridview.Report("open");
        gridview.Keys(VK_NEXT, kPagesDown);
        gridview.Report("pages");
        gridview.Keys(VK_END, 1);
        gridview.Report("last");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GridviewMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
