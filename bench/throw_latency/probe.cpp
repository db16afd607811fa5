// How soon a throw shows: from the release of the pointer to the first frame on the X screen
// that differs in a strip just above the frog's mouth (the bugs keep higher), and to the first
// that shows the tongue there. It presses in the aiming box straight above
// the frog, waits, takes the strip, releases (through XTest, timestamped just before the event is
// flushed to the server) and polls the strip until it changes; then it waits for the tongue to
// come back and throws again. One line per throw, then the medians, in milliseconds.
//
//   probe WINDOW_NAME THROWS LEFT TOP RIGHT BOTTOM AIM_X AIM_Y [DUMP.ppm]
//
// The strip (LEFT, TOP to RIGHT, BOTTOM) and the aim in window pixels from its top-left corner. libXtst is opened at run time, so
// only the X11 headers are needed to build it (Debian's libx11-dev, which SDL's pulls in).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using FakeButton = int (*)(Display*, unsigned, Bool, unsigned long);
using FakeMotion = int (*)(Display*, int, int, int, unsigned long);

Window FindWindow(Display* d, Window w, const std::string& name) {
    char* title = nullptr;
    if (XFetchName(d, w, &title) && title) {
        const bool found = name == title;
        XFree(title);
        if (found) return w;
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &count)) return 0;
    Window hit = 0;
    for (unsigned i = 0; i < count && !hit; ++i) hit = FindWindow(d, children[i], name);
    if (children) XFree(children);
    return hit;
}

struct Strip {
    int x, top, width, height;
};

std::vector<char> Grab(Display* d, Window w, const Strip& s) {
    XImage* image = XGetImage(d, w, s.x, s.top, s.width, s.height, AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<char> bytes(image->data, image->data + image->bytes_per_line * image->height);
    XDestroyImage(image);
    return bytes;
}

void DumpWindow(Display* d, Window w, const char* file) {
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image) return;
    FILE* out = std::fopen(file, "wb");
    std::fprintf(out, "P6\n%d %d\n255\n", a.width, a.height);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                          static_cast<unsigned char>(p >> 8),
                                          static_cast<unsigned char>(p)};
            std::fwrite(rgb, 1, 3, out);
        }
    std::fclose(out);
    XDestroyImage(image);
}

// Milliseconds from `since` to the first grab of the strip that differs from `before`; -1 if
// none within `limit` ms.
double FirstChange(Display* d, Window w, const Strip& strip, const std::vector<char>& before,
                   Clock::time_point since, int limit) {
    while (Clock::now() - since < std::chrono::milliseconds(limit))
        if (Grab(d, w, strip) != before)
            return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
    return -1;
}

void Report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%s: median %.1f ms, min %.1f, max %.1f, of %zu throws\n", what,
                ms[ms.size() / 2], ms.front(), ms.back(), ms.size());
}

// When the strip is taken again for the tongue: after the arrow has cleared (a frame or two),
// before the tongue's authored start ends (100 ms).
constexpr int kSettle = 60;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 9) {
        std::fprintf(stderr, "usage: %s WINDOW_NAME THROWS LEFT TOP RIGHT BOTTOM AIM_X AIM_Y [DUMP.ppm]\n",
                     argv[0]);
        return 2;
    }
    const std::string name = argv[1];
    const int throws = std::atoi(argv[2]);
    const int left = std::atoi(argv[3]), top = std::atoi(argv[4]);
    const Strip strip{left, top, std::atoi(argv[5]) - left, std::atoi(argv[6]) - top};
    const int aimX = std::atoi(argv[7]), aimY = std::atoi(argv[8]);
    Display* d = XOpenDisplay(nullptr);
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    if (!d || !xtst) {
        std::fprintf(stderr, "probe: no X display or no libXtst.so.6\n");
        return 1;
    }
    auto button = reinterpret_cast<FakeButton>(dlsym(xtst, "XTestFakeButtonEvent"));
    auto motion = reinterpret_cast<FakeMotion>(dlsym(xtst, "XTestFakeMotionEvent"));
    Window w = 0;
    for (int i = 0; i < 100 && !w; ++i) {
        w = FindWindow(d, DefaultRootWindow(d), name);
        if (!w) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!w) {
        std::fprintf(stderr, "probe: no window named %s\n", name.c_str());
        return 1;
    }
    if (argc > 9) {
        DumpWindow(d, w, argv[9]);
        return 0;
    }
    int rootX = 0, rootY = 0;
    Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), aimX, aimY, &rootX, &rootY, &child);
    std::vector<double> firsts, tongues;
    for (int i = 0; i < throws; ++i) {
        motion(d, -1, rootX, rootY, CurrentTime);
        button(d, 1, True, CurrentTime);
        XFlush(d);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        const std::vector<char> before = Grab(d, w, strip);
        const Clock::time_point released = Clock::now();
        button(d, 1, False, CurrentTime);
        XFlush(d);
        const double first = FirstChange(d, w, strip, before, released, 1000);
        // The tongue itself: the aim arrow over the mouth clears first, while the tongue is still
        // in its authored start (length below zero, behind the frog, 100 ms); a strip taken
        // after the arrow is gone then changes when the tongue comes out.
        double tongue = -1;
        if (first >= 0 && first < kSettle) {
            std::this_thread::sleep_until(released + std::chrono::milliseconds(kSettle));
            tongue = FirstChange(d, w, strip, Grab(d, w, strip), released, 1000);
        } else {
            tongue = first;  // nothing cleared first: the first change was the tongue
        }
        if (first >= 0) firsts.push_back(first);
        if (tongue >= 0) tongues.push_back(tongue);
        std::printf("throw %d: first change %.1f ms, tongue %.1f ms\n", i + 1, first, tongue);
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    }
    if (firsts.empty() || tongues.empty()) return 1;
    Report("first change", firsts);
    Report("tongue shown", tongues);
    return 0;
}
