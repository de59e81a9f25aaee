// Ten million short items appended to a shown list box and drawn, on the offscreen
// platform: the time it takes and the resident memory each item costs.  It runs once, alone
// in its process, so that no storage kept from an earlier run hides the cost.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "forms/forms.h"
#include "rtl/text_list.h"

namespace {

class TListForm : public forms::Form {
public:
    TListForm() : Form{"Form1", {192, 135, 412, 246}} { ListBox1 = list_box({112, 8, 41, 97}, 0); }
    forms::ListBox* ListBox1;
};

forms::Application& application() { return *forms::Application::instance(); }

double resident_bytes() {
    long pages_total = 0, pages_resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages_total, &pages_resident) != 2) pages_resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(pages_resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Items of eight characters, the longest the target speaks of.
void AppendAndShow(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    TListForm* form = nullptr;
    application().create_form(form);
    application().show_main_form();
    QCoreApplication::processEvents();
    double bytes_per_item = 0;
    for (auto _ : state) {
        const double before = resident_bytes();
        rtl::TextList items = form->ListBox1->new_batch(count, count * 8);
        for (std::size_t k = 0; k < count; ++k) items.push_back(std::to_string(10'000'000 + k));
        form->ListBox1->add_items(std::move(items));
        form->ListBox1->scrollToBottom();
        QCoreApplication::processEvents();  // lays out the rows and draws the box
        state.PauseTiming();
        bytes_per_item = (resident_bytes() - before) / static_cast<double>(count);
        form->ListBox1->clear_items();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["resident_bytes_per_item"] = bytes_per_item;
    application().destroy_forms();
}
BENCHMARK(AppendAndShow)->Arg(10'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
