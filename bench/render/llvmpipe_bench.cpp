// Side by side with the software OpenGL a player without a graphics card
// gets (Mesa's llvmpipe, through EGL without a window): real holes (the
// heaviest of each course and a typical one, from the tee, the fairway and
// above, as the hole pictures) into a 240 x 321 target, bilinear textures,
// depth test and vertex light, terrain only, against this renderer drawing
// the same terrain. Run with LP_NUM_THREADS=0 for llvmpipe on one thread.
// Benchmark only; skipped with a message where EGL or llvmpipe is missing.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/render/real_holes.h"
#include "game/render/draw/draw_model.h"
#include "game/world/model/publish.h"

namespace {

using namespace bench_holes;

// range(0): course; range(1): 0 heaviest, 1 typical; range(2): 0 tee, 1 fairway, 2 above.
int CaseKey(const benchmark::State& state) {
  return static_cast<int>(state.range(0) * 100 + state.range(1) * 10 + state.range(2));
}

// One hole per case, terrain only, loaded once.
RealHole* HoleFor(const benchmark::State& state, std::string* error) {
  static std::map<int, std::unique_ptr<RealHole>> holes;
  std::unique_ptr<RealHole>& h = holes[CaseKey(state)];
  if (!h) {
    auto loaded = std::make_unique<RealHole>();
    if (!LoadRealHole(static_cast<int>(state.range(0)), state.range(1) != 0, static_cast<int>(state.range(2)), false,
                      loaded.get(), error))
      return nullptr;
    h = std::move(loaded);
  }
  return h.get();
}

void BM_OursTerrain(benchmark::State& state) {
  std::string error;
  RealHole* h = HoleFor(state, &error);
  if (!h) return state.SkipWithError(error.c_str());
  std::vector<uint16_t> target(kW * kH);
  RenderContext ctx;
  ContextInit(&ctx, &h->scene->textures, &h->vp);
  ContextSetTarget(&ctx, target.data(), kW, kH, 16);
  ContextAllocZBuffer(&ctx);
  ContextSetMode(&ctx, kModeTextured, kFlagsLit);
  ctx.drawSpritesWithModel = 0;
  PublishModel(&h->scene->model);  // the last hole loaded is not always this one
  for (auto _ : state) {
    ContextClearZBuffer(&ctx);
    DrawModel(&ctx, &h->scene->model);
    benchmark::ClobberMemory();
  }
  state.SetLabel(h->name);
}

const char* kVertexShader = R"(
attribute vec3 pos; attribute vec2 uv; attribute float light;
uniform mat4 mvp; uniform vec2 texSize;
varying vec2 vuv; varying float vlight;
void main() { gl_Position = mvp * vec4(pos, 1.0); vuv = uv / texSize; vlight = light; })";
const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D tex; varying vec2 vuv; varying float vlight;
void main() { gl_FragColor = vec4(texture2D(tex, vuv).rgb * 0.5 + vec3(vlight / 512.0), 1.0); })";

struct Gl {
  EGLDisplay display = EGL_NO_DISPLAY;
  GLuint program = 0, fbo = 0;
  GLint mvp = -1, texSize = -1;
  std::string error;
};

// One hole's terrain in GL buffers, its camera and the winding that faces it.
struct HoleGl {
  struct Group {
    GLuint buffer = 0, texture = 0;
    int vertices = 0;
    float texW = 1, texH = 1;
  };
  std::vector<Group> groups;
  float mvp[16] = {};
  GLenum front = GL_CCW;
};

bool Fail(Gl* g, const std::string& why) {
  g->error = why;
  return false;
}

GLuint Shader(GLenum kind, const char* text) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  return s;
}

bool SetUp(Gl* g) {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);  // the software path even where a GPU is
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) return Fail(g, "EGL has no eglGetPlatformDisplayEXT");
  g->display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (g->display == EGL_NO_DISPLAY || !eglInitialize(g->display, nullptr, nullptr))
    return Fail(g, "no surfaceless EGL display (Mesa's EGL missing?)");
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint configAttrs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
  EGLConfig config;
  EGLint n = 0;
  if (!eglChooseConfig(g->display, configAttrs, &config, 1, &n) || n < 1) return Fail(g, "no GLES 2 EGL config");
  const EGLint contextAttrs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLContext context = eglCreateContext(g->display, config, EGL_NO_CONTEXT, contextAttrs);
  if (context == EGL_NO_CONTEXT || !eglMakeCurrent(g->display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
    return Fail(g, "no GLES 2 context without a surface");
  const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (renderer.find("llvmpipe") == std::string::npos)
    return Fail(g, "the GL renderer is " + renderer + ", not llvmpipe");

  GLuint colour, depth;
  glGenFramebuffers(1, &g->fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, g->fbo);
  glGenRenderbuffers(1, &colour);
  glBindRenderbuffer(GL_RENDERBUFFER, colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB565, kW, kH);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, kW, kH);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return Fail(g, "framebuffer incomplete");
  glViewport(0, 0, kW, kH);

  g->program = glCreateProgram();
  glAttachShader(g->program, Shader(GL_VERTEX_SHADER, kVertexShader));
  glAttachShader(g->program, Shader(GL_FRAGMENT_SHADER, kFragmentShader));
  glBindAttribLocation(g->program, 0, "pos");
  glBindAttribLocation(g->program, 1, "uv");
  glBindAttribLocation(g->program, 2, "light");
  glLinkProgram(g->program);
  GLint linked = 0;
  glGetProgramiv(g->program, GL_LINK_STATUS, &linked);
  if (!linked) return Fail(g, "shaders did not link");
  glUseProgram(g->program);
  g->mvp = glGetUniformLocation(g->program, "mvp");
  g->texSize = glGetUniformLocation(g->program, "texSize");
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  return true;
}

void Upload(const RealHole& h, HoleGl* out) {
  // Every group's polygons as a triangle fan list, its texture as RGB 5-6-5.
  const SceneModel& m = h.scene->model;
  for (const PolygonGroup& grp : m.groups) {
    if (grp.texture < 0) continue;
    const TextureEntry& t = h.scene->textures.entries[static_cast<size_t>(grp.texture)];
    std::vector<float> data;
    for (int p = grp.firstPolygon; p < grp.firstPolygon + grp.polygonCount; ++p) {
      const ModelPolygon& poly = m.polygons[static_cast<size_t>(p)];
      for (int k = 1; k + 1 < poly.count; ++k)
        for (int c : {0, k, k + 1}) {
          const VertexRef& r = m.refs[static_cast<size_t>(poly.firstRef + c)];
          const ModelVertex& v = m.vertices[static_cast<size_t>(r.vertex)];
          const TexCoord tc = r.texCoord >= 0 ? m.texCoords[static_cast<size_t>(r.texCoord)] : TexCoord{0, 0};
          data.insert(data.end(), {v.x, v.y, v.z, tc.u, tc.v, static_cast<float>(v.intensity)});
        }
    }
    HoleGl::Group gl;
    gl.vertices = static_cast<int>(data.size() / 6);
    gl.texW = static_cast<float>(t.width);
    gl.texH = static_cast<float>(t.height);
    glGenBuffers(1, &gl.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, gl.buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glGenTextures(1, &gl.texture);
    glBindTexture(GL_TEXTURE_2D, gl.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, t.width, t.height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, t.texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    out->groups.push_back(gl);
  }
  // The same projection: x' = 2x / -z, y' = (2W / H) y / -z, depth 0.5 to 5000.
  BeginView(h.vp, h.vp.camera);
  const Transform& v = View().view;
  const float nearZ = 0.5f, f = 5000.0f, sx = 2.0f * h.vp.focal / kW, sy = 2.0f * h.vp.focal / kH;
  const float proj[16] = {
      sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, -(f + nearZ) / (f - nearZ), -1, 0, 0, -2 * f * nearZ / (f - nearZ), 0};
  // The view transform as a column-major matrix (row-vector convention: m0..m8 rows, m9..m11 translation).
  const float view[16] = {v.m[0], v.m[1], v.m[2], 0, v.m[3], v.m[4],  v.m[5],  0,
                          v.m[6], v.m[7], v.m[8], 0, v.m[9], v.m[10], v.m[11], 1};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += proj[k * 4 + r] * view[c * 4 + k];
      out->mvp[c * 4 + r] = sum;
    }
}

void DrawGl(const Gl& g, const HoleGl& h) {
  glUniformMatrix4fv(g.mvp, 1, GL_FALSE, h.mvp);
  glFrontFace(h.front);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const HoleGl::Group& grp : h.groups) {
    glBindBuffer(GL_ARRAY_BUFFER, grp.buffer);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(12));
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(20));
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    glBindTexture(GL_TEXTURE_2D, grp.texture);
    glUniform2f(g.texSize, grp.texW, grp.texH);
    glDrawArrays(GL_TRIANGLES, 0, grp.vertices);
  }
  glFinish();
}

// Pixels of the target llvmpipe drew something into.
int Covered() {
  std::vector<uint8_t> px(kW * kH * 4);
  glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  int covered = 0;
  for (size_t i = 0; i < px.size(); i += 4) covered += px[i] | px[i + 1] | px[i + 2] ? 1 : 0;
  return covered;
}

void BM_LlvmpipeTerrain(benchmark::State& state) {
  std::string error;
  RealHole* h = HoleFor(state, &error);
  if (!h) return state.SkipWithError(error.c_str());
  static Gl g;
  static bool ready = SetUp(&g);
  if (!ready) return state.SkipWithError(("llvmpipe not available: " + g.error).c_str());
  static std::map<int, std::unique_ptr<HoleGl>> uploaded;
  std::unique_ptr<HoleGl>& hg = uploaded[CaseKey(state)];
  if (!hg) {
    hg = std::make_unique<HoleGl>();
    Upload(*h, hg.get());
    // Both windings tried once: the one that covers more of the view is the
    // front, and it is the one timed (the terrain's back faces cover about 1%).
    int best = -1;
    GLenum front = GL_CCW;
    for (GLenum face : {GL_CCW, GL_CW}) {
      hg->front = face;
      DrawGl(g, *hg);
      const int covered = Covered();
      if (covered > best) {
        best = covered;
        front = face;
      }
    }
    hg->front = front;
    if (best <= kW * kH / 3) return state.SkipWithError("llvmpipe drew too little of the hole");
  }
  for (auto _ : state) DrawGl(g, *hg);
  state.SetLabel(h->name + ", threads: " + (std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "default"));
}

}  // namespace

// The four pictures the instruction counts follow: Meadowbrook's heaviest
// and typical holes from the tee, its heaviest from above, Lakeside's
// heaviest from the fairway.
void RealHoles(benchmark::internal::Benchmark* b) {
  b->ArgNames({"course", "typical", "spot"});
  for (const auto& a : {std::vector<int64_t>{0, 0, 0}, {0, 1, 0}, {0, 0, 2}, {1, 0, 1}}) b->Args(a);
}
BENCHMARK(BM_OursTerrain)->Apply(RealHoles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LlvmpipeTerrain)->Apply(RealHoles)->Unit(benchmark::kMillisecond)->UseRealTime();
