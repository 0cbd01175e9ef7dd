// Session fuzzer: random but reproducible console sessions through the
// interactive program. Each session is a few passes along the dialog's paths
// (all nine runs), with menu choices, dimensions, ranges and steps drawn from
// ordinary, tiny, huge, equal, zero and negative values, sprinkled with
// letters, over-long lines, CR LF line ends and an early end of input.
//
// Every session must end as the user's exit (status 0) or as one clear error
// line on standard error (status 1). A session stopped by the output bound or
// the time bound while still writing counts as long, not failed. A crash, a
// sanitizer report, or a session that stops writing without ending fails.
//
//   session_fuzzer --exe PATH [--sessions N] [--seed S] [--jobs J] [--keep DIR]
//                  [--output-bound BYTES]
//   session_fuzzer --in-process [the same options]
//
// With --exe each session starts the ridgecal executable. With --in-process
// each runs the program's entry point (the one main() calls without
// arguments) in a forked copy of the fuzzer, which is linked with the
// program: a sanitized executable spends longer starting and ending than an
// ordinary session takes, and the fork skips both.
//
// The output bound (default 2 MiB of console output per session) stops the
// runaway tables that a huge range produces; their first rows already run
// every line of the table's code, so a smaller bound finds the same faults
// in less time.
// A failing session's input is kept under --keep (default: the work folder)
// with its seed and index, so that it can be replayed by hand.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "driver/program.h"
#include "input/environment.h"
#include "tests/hardening/process.h"

// Sanitizer reports get exit statuses of their own, told apart from the
// program's error stops (status 1): for the sessions run in a forked copy of
// this process, which read these options at its own start.
extern "C" const char* __asan_default_options() { return "exitcode=86:detect_leaks=1"; }
extern "C" const char* __ubsan_default_options() {
    return "exitcode=87:print_stacktrace=1:halt_on_error=1";
}

namespace fs = std::filesystem;
using ridgecal::testing::Ending;
using ridgecal::testing::Limits;
using ridgecal::testing::Outcome;

namespace {

const char* const defaultsFile =
    "Ridgecal fuzzing defaults\n"
    "0.691        A.\n"
    "0.321        B.\n"
    "0.136        D.\n"
    "10           F.\n"
    "18           FMAX.\n"
    "7.5          FMIN.\n"
    "0.5          FSTEP.\n"
    "1            IZ.\n"
    "1            M.\n"
    "1.7          RES.\n"
    "0.173        S.\n"
    "0.3          SMAX.\n"
    "0.1          SMIN.\n"
    "32           SR.\n"
    "0.05         SSTEP.\n"
    "60           ZMAX.\n"
    "30           ZMIN.\n"
    "50           ZO.\n"
    "5            ZSTEP.\n"
    "FUZZ.TXT             FN.\n";

class SessionWriter {
public:
    explicit SessionWriter(std::mt19937_64& rng) : rng_(rng) {}

    std::string script() {
        const int passes = pick(1, 3);
        for (int pass = 0; pass < passes && !ended_; ++pass) {
            if (pass == 0 || lastSelection_ == 2) functionMenu();
            optionAndSteps();
            nextOperation(pass + 1 == passes);
        }
        return out_.str();
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    void emit(const std::string& text) {
        if (ended_) return;
        if (chance(0.004)) {  // the input ends early, at any prompt
            ended_ = true;
            return;
        }
        std::string line = text;
        if (chance(0.01)) line = garbage();
        out_ << line << (chance(0.05) ? "\r\n" : "\n");
    }

    std::string garbage() {
        static const std::array<const char*, 8> words{"abc", "1.2.3", "--1", "1E39", "x", "1.5 in", "E5", "+"};
        if (chance(0.3)) return std::string(static_cast<std::size_t>(pick(14, 5000)), static_cast<char>('0' + pick(0, 9)));
        return words[static_cast<std::size_t>(pick(0, static_cast<int>(words.size()) - 1))];
    }

    static std::string number(double v) {
        std::ostringstream s;
        s.precision(7);
        s << v;
        return s.str();
    }

    // A menu entry: mostly a listed item, sometimes outside, blank or fractional.
    int menu(int items) {
        const int roll = pick(0, 19);
        std::string text;
        int value = 1;
        if (roll < 14) {
            value = pick(1, items);
            text = std::to_string(value);
        } else if (roll < 16) {
            value = 0;
            if (chance(0.5)) text.push_back('0');  // else a blank line
        } else if (roll < 18) {
            value = pick(items + 1, items + 3);
            text = std::to_string(value);
        } else {
            const double v = pick(-20, 60) / 10.0;
            text = number(v);
            value = static_cast<int>(v < 0 ? v - 0.5 : v + 0.5);
        }
        emit(text);
        return value;
    }

    // A real value around `typical`, or one of the awkward ones.
    void value(double lo, double hi) {
        const int roll = pick(0, 39);
        if (roll < 30) {
            emit(number(uniform(lo, hi)));
        } else {
            static const std::array<const char*, 10> awkward{"", "0", "-1", "1e-30", "1e-6", "1e6", "1e30", "3.4E38", "-0", "1.0E-45"};
            emit(awkward[static_cast<std::size_t>(roll - 30)]);
        }
    }

    // A range start, stop and step; sometimes a step that asks for very many rows.
    void range(double lo, double hi) {
        value(lo, hi);
        value(lo, hi);
        const int roll = pick(0, 19);
        if (roll == 0) {
            emit("1e-9");
        } else if (roll == 1) {
            emit("1e-5");
        } else {
            value((hi - lo) / 40.0, (hi - lo) / 3.0);
        }
    }

    void functionMenu() { function_ = menu(2) == 2 ? 2 : 1; }

    void optionAndSteps() {
        int option = menu(3);
        if (option < 1 || option > 3) option = 1;
        int sub = 1;
        if (option != 2) {
            sub = menu(2);
            if (sub != 2) sub = 1;
        }
        dimensions();
        const bool analysis = function_ == 1;
        if (analysis && option == 1 && sub == 1) {
            widthRange();
        } else if (analysis && option == 1) {
            material();
            widthRange();
            value(1.0, 30.0);
        } else if (option == 2) {
            if (analysis) material(); else material();
            value(0.0, 0.7);
            polarization();
            range(1.0, 40.0);
            if (!analysis) impedanceLevel();
            if (!analysis) menu(3);
        } else if (option == 3 && sub == 1) {
            value(0.0, 0.7);
            range(1.0, 40.0);
            if (!analysis) impedanceLevel();
            menu(3);
        } else if (option == 3) {
            widthRange();
            if (analysis) value(1.0, 30.0); else impedanceLevel();
            menu(3);
        } else if (sub == 1) {  // synthesis from a range of impedance levels
            value(0.0, 0.7);
            value(1.0, 30.0);
            range(1.0, 400.0);
            menu(3);
        } else {  // synthesis with a range of ridge widths
            widthRange();
            impedanceLevel();
            menu(3);
        }
        storage();
    }

    void dimensions() {
        single_ = menu(2) == 2;
        value(0.1, 2.0);  // width
        value(0.05, 1.0); // height
        if (function_ == 1) value(0.01, 0.5);  // gap
    }
    void material() { menu(6); menu(5); }
    void polarization() { if (single_) menu(2); }
    void widthRange() { range(0.0, 0.7); }
    void impedanceLevel() { value(1.0, 30.0); value(5.0, 300.0); }

    void storage() {
        if (menu(1) == 1) {
            static const std::array<const char*, 5> names{"", "R1.TXT", "R2.TXT", "a long report file name.txt", "R1.TXT"};
            emit(names[static_cast<std::size_t>(pick(0, static_cast<int>(names.size()) - 1))]);
        }
    }

    void nextOperation(bool last) {
        if (last) {
            emit(chance(0.5) ? "3" : "");
            lastSelection_ = 3;
            return;
        }
        lastSelection_ = chance(0.5) ? 1 : 2;
        emit(std::to_string(lastSelection_));
    }

    std::mt19937_64& rng_;
    std::ostringstream out_;
    bool ended_ = false;
    bool single_ = false;
    int function_ = 1;
    int lastSelection_ = 0;
};

enum class Verdict { userExit, inputEnded, unreadableEntry, otherErrorStop, longSession, failed };

Verdict judge(const Outcome& o, std::string& why) {
    switch (o.ending) {
        case Ending::outputBound:
        case Ending::timeBound:
            return Verdict::longSession;
        case Ending::silent:
            why = "stopped writing without ending";
            return Verdict::failed;
        case Ending::signalled:
            why = std::string("killed by signal ") + std::to_string(o.signal);
            return Verdict::failed;
        case Ending::exited:
            break;
    }
    if (o.errors.find("Sanitizer") != std::string::npos || o.errors.find("runtime error") != std::string::npos) {
        why = "sanitizer report";
        return Verdict::failed;
    }
    if (o.status == 0 && o.errors.empty()) return Verdict::userExit;
    const bool oneLine = !o.errors.empty() && o.errors.find('\n') == o.errors.size() - 1;
    if (o.status == 1 && oneLine && o.errors.rfind("ridgecal: ", 0) == 0) {
        if (o.errors.find("ended") != std::string::npos) return Verdict::inputEnded;
        if (o.errors.find("expected a number") != std::string::npos) return Verdict::unreadableEntry;
        return Verdict::otherErrorStop;
    }
    why = std::string("exit status ") + std::to_string(o.status) + " with standard error: " + o.errors.substr(0, 300);
    return Verdict::failed;
}

struct Options {
    fs::path exe;
    long sessions = 200;
    unsigned long long seed = 1;
    int jobs = 2;
    fs::path keep;
    std::size_t outputBound = 2u << 20;
    bool inProcess = false;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string key = argv[i];
        if (key == "--in-process") {
            o.inProcess = true;
            continue;
        }
        if (i + 1 == argc) break;
        const std::string val = argv[++i];
        if (key == "--exe") o.exe = val;
        else if (key == "--sessions") o.sessions = std::stol(val);
        else if (key == "--seed") o.seed = std::stoull(val);
        else if (key == "--jobs") o.jobs = std::max(1, std::stoi(val));
        else if (key == "--keep") o.keep = val;
        else if (key == "--output-bound") o.outputBound = std::max(4096UL, std::stoul(val));
    }
    return o;
}

// One session in its own folder; returns its verdict and, on failure, why.
Verdict runOne(const Options& opt, const fs::path& work, long index, std::string& why, std::string& input) {
    std::seed_seq seq{static_cast<unsigned long long>(opt.seed), static_cast<unsigned long long>(index)};
    std::mt19937_64 rng(seq);
    input = SessionWriter(rng).script();
    const fs::path folder = work / (std::string("s") + std::to_string(index));
    fs::create_directories(folder);
    std::ofstream(folder / "Ridgecal.DEF") << defaultsFile;
    std::ofstream(folder / "input.txt", std::ios::binary) << input;
    Limits limits;
    limits.total = std::chrono::milliseconds(30000);
    limits.silence = std::chrono::milliseconds(15000);
    limits.outputBytes = opt.outputBound;
    const auto program = [] {
        const ridgecal::Environment env{fs::current_path(), ridgecal::localNow};
        return ridgecal::runProgram(std::cin, std::cout, std::cerr, env);
    };
    const Outcome outcome =
        opt.inProcess ? ridgecal::testing::runForked(program, folder, folder / "input.txt", limits)
                      : ridgecal::testing::runSession(fs::absolute(opt.exe), folder, folder / "input.txt", limits);
    const Verdict v = judge(outcome, why);
    fs::remove_all(folder);
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    const Options opt = parse(argc, argv);
    if (!opt.inProcess && (opt.exe.empty() || !fs::exists(opt.exe))) {
        std::cerr << "session_fuzzer: --exe must name the ridgecal executable, or give --in-process\n";
        return 2;
    }
    // Sanitizer reports get exit statuses of their own, told apart from error stops.
    setenv("ASAN_OPTIONS", "exitcode=86:detect_leaks=1", 1);
    setenv("UBSAN_OPTIONS", "exitcode=87:print_stacktrace=1:halt_on_error=1", 1);
    const fs::path work = fs::temp_directory_path() / (std::string("ridgecal-fuzz-") + std::to_string(getpid()));
    fs::create_directories(work);
    const fs::path keep = opt.keep.empty() ? work / "failures" : opt.keep;

    std::map<Verdict, long> counts;
    long done = 0;
    long next = 0;
    std::map<pid_t, long> running;
    // Sessions run in worker processes so that J of them go on at once.
    while (done < opt.sessions) {
        while (next < opt.sessions && static_cast<int>(running.size()) < opt.jobs) {
            const long index = next++;
            const pid_t pid = fork();
            if (pid == 0) {
                std::string why;
                std::string input;
                const Verdict v = runOne(opt, work, index, why, input);
                if (v == Verdict::failed) {
                    fs::create_directories(keep);
                    const fs::path kept = keep / (std::string("seed") + std::to_string(opt.seed) + "-session" + std::to_string(index) + ".txt");
                    std::ofstream(kept, std::ios::binary) << input;
                    std::fprintf(stderr, "FAILED session %ld (seed %llu): %s\n  input kept in %s\n", index, opt.seed,
                                 why.c_str(), kept.c_str());
                }
                _exit(static_cast<int>(v));
            }
            running[pid] = index;
        }
        int status = 0;
        const pid_t pid = wait(&status);
        if (pid < 0) break;
        running.erase(pid);
        ++done;
        const Verdict v = WIFEXITED(status) ? static_cast<Verdict>(WEXITSTATUS(status)) : Verdict::failed;
        ++counts[v];
    }
    fs::remove_all(work / "s0");
    std::error_code ignored;
    if (opt.keep.empty() && counts[Verdict::failed] == 0) fs::remove_all(work, ignored);

    std::printf("sessions: %ld (seed %llu)\n", done, opt.seed);
    std::printf("  user exit:         %ld\n", counts[Verdict::userExit]);
    std::printf("  input ended:       %ld\n", counts[Verdict::inputEnded]);
    std::printf("  unreadable entry:  %ld\n", counts[Verdict::unreadableEntry]);
    std::printf("  other error stop:  %ld\n", counts[Verdict::otherErrorStop]);
    std::printf("  long (bounded):    %ld\n", counts[Verdict::longSession]);
    std::printf("  failed:            %ld\n", counts[Verdict::failed]);
    std::printf("%ld passed, %ld failed\n", done - counts[Verdict::failed], counts[Verdict::failed]);
    return counts[Verdict::failed] == 0 ? 0 : 1;
}
