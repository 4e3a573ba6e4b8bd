// SPDX-License-Identifier: MIT
// Measures what a user waits for on a real X server: from starting a program
// to the first pixels of its window, from a click to the last repaint inside
// a part of the window, and how often the program wakes while it sits idle.
//
// The probe is another X client beside the program. It watches every new
// top-level window with XDamage, so it sees the program's pixels arrive in the
// server, and it clicks and types with XTEST, as a person's mouse and keyboard
// would. It gives the window the input focus as a window manager does.
//
//   bench_x_probe [--clicks N] [--click X,Y --watch X,Y,W,H] [--idle S] -- COMMAND...
//   bench_x_probe --hold
//
// Prints one "name value" line per figure, times in milliseconds:
//   first-pixels MS            process start to the window's first damage
//   first-pixels-cpu MS        CPU time of the program's threads by then
//   click MS (N times)         button release to the last damage that touches
//                              the watched rectangle; Ctrl+N comes between clicks
//   idle-wakeups N, idle-cpu-ticks N, idle-seconds S, idle-woken NAME:N,...
//                              once the window has drawn nothing for 1 s, over
//                              the next S seconds; the threads that woke
// --hold only stays connected until it is killed, so that the server does not
// reset each time the last program closes.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "bench_x_probe: %s\n", why.c_str());
    std::exit(1);
}

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Touches(const XRectangle& r) const
    {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
};

struct Options {
    int clicks = 0;
    std::optional<std::pair<int, int>> click;
    std::optional<Rect> watch;
    int idleSeconds = 0;
    std::vector<char*> command;
};

std::vector<int> Numbers(const char* text, std::size_t count)
{
    std::vector<int> numbers;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        numbers.push_back(std::atoi(part.c_str()));
    if (numbers.size() != count)
        Fail(std::string("expected ") + std::to_string(count) + " numbers in " + text);
    return numbers;
}

Options ParseOptions(int argc, char* argv[])
{
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc)
            Fail(name + " needs a value");
        const char* value = argv[++i];
        if (name == "--clicks") {
            options.clicks = std::atoi(value);
        } else if (name == "--click") {
            const auto n = Numbers(value, 2);
            options.click = {n[0], n[1]};
        } else if (name == "--watch") {
            const auto n = Numbers(value, 4);
            options.watch = Rect{n[0], n[1], n[2], n[3]};
        } else if (name == "--idle") {
            options.idleSeconds = std::atoi(value);
        } else {
            Fail("unknown option " + name);
        }
    }
    for (++i; i < argc; ++i)
        options.command.push_back(argv[i]);
    if (options.command.empty())
        Fail("no command after --");
    if (options.clicks > 0 && (!options.click || !options.watch))
        Fail("--clicks needs --click and --watch");
    options.command.push_back(nullptr);
    return options;
}

// A window can go away between the event that names it and our request on
// it; that is no fault of the measurement.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

class Probe {
public:
    Probe()
    {
        display_ = XOpenDisplay(nullptr);
        if (!display_)
            Fail("cannot open the display");
        XSetErrorHandler(IgnoreErrors);
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error))
            Fail("the server has no DAMAGE extension");
        int major = 0, minor = 0;
        if (!XTestQueryExtension(display_, &error, &error, &major, &minor))
            Fail("the server has no XTEST extension");
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }

    ~Probe()
    {
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
        XCloseDisplay(display_);
    }

    void Start(std::vector<char*>& command)
    {
        started_ = Clock::now();
        child_ = fork();
        if (child_ < 0)
            Fail("fork failed");
        if (child_ == 0) {
            execvp(command[0], command.data());
            _exit(127);
        }
    }

    // Process start to the first damage of the first mapped window.
    double FirstPixels()
    {
        const auto deadline = Clock::now() + 30s;
        while (!firstPixels_) {
            if (!Step(deadline))
                Fail("no pixels from the program within 30 s");
        }
        return Milliseconds(started_, *firstPixels_);
    }

    // Waits until nothing was drawn for `quiet`; returns the time of the last
    // damage that touched `watch`, if any did.
    std::optional<Clock::time_point> Settle(std::chrono::milliseconds quiet,
                                            const Rect* watch = nullptr)
    {
        watch_ = watch;
        lastWatched_.reset();
        const auto deadline = Clock::now() + 10s;
        lastDamage_ = Clock::now();
        while (Clock::now() < deadline) {
            if (!Step(std::min(deadline, lastDamage_ + quiet)) &&
                Clock::now() >= lastDamage_ + quiet)
                break;
        }
        watch_ = nullptr;
        return lastWatched_;
    }

    double Click(std::pair<int, int> at, const Rect& watch)
    {
        int rootX = 0, rootY = 0;
        Window ignored = 0;
        XTranslateCoordinates(display_, window_, root_, at.first, at.second, &rootX, &rootY,
                              &ignored);
        // The pointer first, so that the button's hover repaint is over before the click.
        XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
        XFlush(display_);
        Settle(150ms);
        const auto start = Clock::now();
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
        const auto last = Settle(300ms, &watch);
        if (!last)
            Fail("the click repainted nothing inside the watched rectangle");
        return Milliseconds(start, *last);
    }

    void PressCtrl(KeySym key)
    {
        const KeyCode control = XKeysymToKeycode(display_, XK_Control_L);
        const KeyCode code = XKeysymToKeycode(display_, key);
        XTestFakeKeyEvent(display_, control, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        XTestFakeKeyEvent(display_, control, False, CurrentTime);
        XFlush(display_);
    }

    pid_t Child() const { return child_; }

    // CPU time of all the child's threads so far, from the scheduler's own
    // nanosecond counts: far steadier on a busy machine than the wall time.
    double CpuMilliseconds() const
    {
        const std::string folder = "/proc/" + std::to_string(child_) + "/task";
        double total = 0;
        if (DIR* dir = opendir(folder.c_str())) {
            while (const dirent* entry = readdir(dir)) {
                if (entry->d_name[0] == '.')
                    continue;
                std::ifstream schedstat(folder + "/" + entry->d_name + "/schedstat");
                double ns = 0;
                if (schedstat >> ns)
                    total += ns / 1e6;
            }
            closedir(dir);
        }
        return total;
    }

private:
    // Handles the next event, waiting for it until `deadline`; false on timeout.
    bool Step(Clock::time_point deadline)
    {
        while (XPending(display_) == 0) {
            const auto left = deadline - Clock::now();
            if (left <= 0s)
                return false;
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
            if (poll(&fd, 1, static_cast<int>(std::min<long long>(ms, 100))) == 0 && ChildEnded())
                Fail("the program ended before it was measured");
        }
        XEvent event;
        XNextEvent(display_, &event);
        Handle(event);
        return true;
    }

    // Several programs may start at once on one server; the child's own
    // window carries its process id.
    bool OwnedByChild(Window window)
    {
        const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                               &count, &after, &data) != Success ||
            !data)
            return false;
        const bool owned = format == 32 && count == 1 &&
                           static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == child_;
        XFree(data);
        return owned;
    }

    bool ChildEnded()
    {
        int status = 0;
        return waitpid(child_, &status, WNOHANG) == child_;
    }

    void Handle(XEvent& event)
    {
        if (event.type == CreateNotify) {
            const XCreateWindowEvent& created = event.xcreatewindow;
            if (created.parent == root_ && !created.override_redirect)
                damages_[created.window] =
                    XDamageCreate(display_, created.window, XDamageReportRawRectangles);
        } else if (event.type == MapNotify) {
            if (window_ == 0 && damages_.count(event.xmap.window) &&
                OwnedByChild(event.xmap.window)) {
                window_ = event.xmap.window;
                XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
                XFlush(display_);
            }
        } else if (event.type == damageEvent_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (window_ == 0 || damage.drawable != window_)
                return;
            const auto now = Clock::now();
            if (!firstPixels_)
                firstPixels_ = now;
            lastDamage_ = now;
            if (watch_ && watch_->Touches(damage.area))
                lastWatched_ = now;
        }
    }

    Display* display_ = nullptr;
    Window root_ = 0;
    int damageEvent_ = 0;
    pid_t child_ = 0;
    Clock::time_point started_;
    std::map<Window, Damage> damages_;
    Window window_ = 0;
    std::optional<Clock::time_point> firstPixels_;
    Clock::time_point lastDamage_;
    const Rect* watch_ = nullptr;
    std::optional<Clock::time_point> lastWatched_;
};

// Context switches of one thread: each is a wake-up that ended in sleep or
// was cut short.
long Switches(pid_t pid, const std::string& tid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/task/" + tid + "/status");
    std::string line;
    long total = 0;
    while (std::getline(status, line)) {
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
            line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
            total += std::atol(line.substr(line.find(':') + 1).c_str());
    }
    return total;
}

std::map<std::string, long> ThreadSwitches(pid_t pid)
{
    std::map<std::string, long> threads;
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.')
                threads[entry->d_name] = Switches(pid, entry->d_name);
        }
        closedir(dir);
    }
    return threads;
}

// The thread's name without spaces, so that it stays one word of the output.
std::string ThreadName(pid_t pid, const std::string& tid)
{
    std::ifstream comm("/proc/" + std::to_string(pid) + "/task/" + tid + "/comm");
    std::string name;
    std::getline(comm, name);
    for (char& c : name) {
        if (c == ' ' || c == ',' || c == ':')
            c = '_';
    }
    return name;
}

long CpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::stringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    // utime and stime are fields 14 and 15, the 12th and 13th after the name.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i >= 14)
            ticks += std::atol(field.c_str());
    }
    return ticks;
}

// Wake-ups of all the program's threads over `seconds`: the context switches
// of the threads that live through it, and for a thread that starts or ends
// in between, its switches as last seen plus one for the start or the end.
void CountIdleWakeups(pid_t pid, int seconds)
{
    std::map<std::string, long> seen = ThreadSwitches(pid);
    const std::map<std::string, long> before = seen;
    const long ticksBefore = CpuTicks(pid);
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    std::map<std::string, std::string> names;
    for (const auto& thread : seen)
        names[thread.first] = ThreadName(pid, thread.first);
    while (Clock::now() < end) {
        std::this_thread::sleep_for(20ms);
        for (const auto& [tid, switches] : ThreadSwitches(pid)) {
            if (!names.count(tid))
                names[tid] = ThreadName(pid, tid);
            seen[tid] = switches;
        }
    }
    const std::map<std::string, long> after = ThreadSwitches(pid);
    long wakeups = 0;
    std::string woken;
    for (const auto& [tid, switches] : seen) {
        const auto start = before.find(tid);
        long thread = switches - (start == before.end() ? -1 : start->second);
        if (!after.count(tid))
            ++thread;
        wakeups += thread;
        if (thread > 0)
            woken += (woken.empty() ? "" : ",") + names[tid] + ":" + std::to_string(thread);
    }
    std::printf("idle-wakeups %ld\nidle-cpu-ticks %ld\nidle-seconds %d\nidle-woken %s\n", wakeups,
                CpuTicks(pid) - ticksBefore, seconds, woken.empty() ? "-" : woken.c_str());
}

void Hold()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        Fail("cannot open the display");
    pause();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--hold") == 0) {
        Hold();
        return 0;
    }
    Options options = ParseOptions(argc, argv);
    Probe probe;
    probe.Start(options.command);
    std::printf("first-pixels %.3f\n", probe.FirstPixels());
    std::printf("first-pixels-cpu %.3f\n", probe.CpuMilliseconds());
    std::fflush(stdout);
    if (options.clicks > 0) {
        probe.Settle(300ms);
        for (int i = 0; i < options.clicks; ++i) {
            if (i > 0) {
                probe.PressCtrl(XK_n);
                probe.Settle(200ms);
            }
            std::printf("click %.3f\n", probe.Click(*options.click, *options.watch));
            std::fflush(stdout);
        }
    }
    if (options.idleSeconds > 0) {
        probe.Settle(1000ms);
        CountIdleWakeups(probe.Child(), options.idleSeconds);
    }
    return 0;
}
