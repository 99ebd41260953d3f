// The ways a frame can reach the window, each presenting the 240 x 320
// picture at scale 2 (and 3, a full-screen size): our scaler into the
// window's surface, SDL's software renderer, and SDL's OpenGL renderer
// (on a machine without a GPU, Mesa's software GL). Needs a display:
// `make bench-window` runs it under Xvfb. Each reports the resident memory
// its path added (rss_added_mb), which the first path measured pays for the
// X libraries too.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/sdl/picture_scale.h"
#include "platform/sdl/window_fit.h"

namespace {

using namespace ce::sdl;

double ResidentMb() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  double mb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmRSS:", 6) == 0) mb = std::atof(line + 6) / 1024.0;
  std::fclose(f);
  return mb;
}

// A picture that changes every frame, as the title's or a flight's does.
std::vector<uint16_t> Picture(int frame) {
  std::vector<uint16_t> p(kScreenW * kScreenH);
  for (size_t i = 0; i < p.size(); ++i) p[i] = uint16_t(i * 31 + frame * 977);
  return p;
}

bool OpenDisplay(benchmark::State& state) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  state.SkipWithError("no display: run under xvfb-run (make bench-window)");
  return false;
}

uint32_t Map(void* format, uint8_t r, uint8_t g, uint8_t b) {
  return SDL_MapRGB(static_cast<SDL_PixelFormat*>(format), r, g, b);
}

void BM_WindowSurface(benchmark::State& state) {
  if (!OpenDisplay(state)) return;
  const double before = ResidentMb();
  const int scale = int(state.range(0));
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* w = SDL_CreateWindow("present", 0, 0, kScreenW * scale, kScreenH * scale, SDL_WINDOW_SHOWN);
  SDL_Surface* s = SDL_GetWindowSurface(w);
  const ColourTable colours = MakeColourTable(Map, s->format);
  int frame = 0;
  for (auto _ : state) {
    const std::vector<uint16_t> p = Picture(frame++);
    ScalePicture(p.data(), colours, scale, static_cast<uint8_t*>(s->pixels), s->pitch);
    SDL_UpdateWindowSurface(w);
  }
  state.counters["rss_added_mb"] = ResidentMb() - before;
  SDL_DestroyWindow(w);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Renderer(benchmark::State& state, Uint32 flags) {
  if (!OpenDisplay(state)) return;
  const double before = ResidentMb();
  const int scale = int(state.range(0));
  SDL_Window* w = SDL_CreateWindow("present", 0, 0, kScreenW * scale, kScreenH * scale, SDL_WINDOW_SHOWN);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, flags);
  if (!r) {
    state.SkipWithError(SDL_GetError());
    SDL_DestroyWindow(w);
    return;
  }
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, kScreenW, kScreenH);
  int frame = 0;
  for (auto _ : state) {
    const std::vector<uint16_t> p = Picture(frame++);
    SDL_UpdateTexture(t, nullptr, p.data(), kScreenW * 2);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_RenderPresent(r);
  }
  state.counters["rss_added_mb"] = ResidentMb() - before;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  state.SetLabel(info.name);
  SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_SoftwareRenderer(benchmark::State& state) { Renderer(state, SDL_RENDERER_SOFTWARE); }
void BM_OpenGlRenderer(benchmark::State& state) { Renderer(state, SDL_RENDERER_ACCELERATED); }

}  // namespace

BENCHMARK(BM_WindowSurface)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoftwareRenderer)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenGlRenderer)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
