// quibbo-empty-window: the least a program can do to show a frame, as the game's window does it: SDL's video, a
// window of 540 x 960 points with an OpenGL ES 3 context, one cleared frame presented. It writes "shown" and the CPU
// time it took once the frame is presented, so that `quibbo-bench` can time the game's first frame against it.
//
// `quibbo-empty-window SECONDS [WIDTH HEIGHT]` then goes on clearing and presenting 60 frames a second for that
// long, at that size in points, and writes "cpu" and the share of a core the whole process took meanwhile: the
// least a program that draws every frame costs, its GL driver's work included.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <sys/resource.h>

namespace {

// The CPU time the process has taken so far, in milliseconds.
double CpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc >= 2 ? std::atof(argv[1]) : 0;
    const int width = argc >= 4 ? std::atoi(argv[2]) : 540;
    const int height = argc >= 4 ? std::atoi(argv[3]) : 960;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "quibbo-empty-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("Quibbo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "quibbo-empty-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    glClearColor(0.1f, 0.16f, 0.29f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    std::printf("shown %f\n", CpuMilliseconds());
    std::fflush(stdout);
    if (seconds > 0) {
        using Steady = std::chrono::steady_clock;
        const double cpuBefore = CpuMilliseconds();
        const auto start = Steady::now();
        auto elapsed = [&] { return std::chrono::duration<double>(Steady::now() - start).count(); };
        // Paced as the game's loop paces itself: each frame, then sleep out the rest of its 1/60 s.
        for (int frame = 1; elapsed() < seconds; ++frame) {
            while (SDL_PollEvent(&event)) {
            }
            glClearColor(0.1f, 0.16f, 0.29f + 0.1f * static_cast<float>(frame % 2), 1);
            glClear(GL_COLOR_BUFFER_BIT);
            SDL_GL_SwapWindow(window);
            const double due = static_cast<double>(frame) / 60;
            if (due > elapsed()) std::this_thread::sleep_for(std::chrono::duration<double>(due - elapsed()));
        }
        std::printf("cpu %f\n", 100 * (CpuMilliseconds() - cpuBefore) / 1e3 / elapsed());
        std::fflush(stdout);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
