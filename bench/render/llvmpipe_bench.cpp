// Side by side with the software OpenGL a player without a graphics card
// gets (Mesa's llvmpipe, through EGL without a window): the heaviest hole
// of Meadowbrook from the tee into a 240 x 321 target, bilinear textures,
// depth test and vertex light, terrain only, against this renderer drawing
// the same terrain. Run with LP_NUM_THREADS=0 for llvmpipe on one thread.
// Benchmark only; skipped with a message where EGL or llvmpipe is missing.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/render/draw/draw_model.h"
#include "tools/course/chunk_file.h"
#include "tools/course/hole_chunk.h"
#include "tools/course/hole_scene.h"

namespace {

constexpr int kW = 240, kH = 321;

// A file the build made in its data folder.
std::vector<uint8_t> DataFile(const std::string& name) {
  return course::ReadWholeFile(std::string(TEEL_BINARY_DIR) + "/data/" + name);
}

struct Hole {
  course::HoleScene scene;
  Viewport vp = ViewportNew();
  bool ok = false;
};

// Meadowbrook 18 (its heaviest hole), camera on the tee as the game puts it.
Hole& TheHole() {
  static auto h = [] {
    auto hole = std::make_unique<Hole>();
    std::string error;
    hole->ok = course::LoadHoleScene(DataFile("meadowbrook.crs"), 18, DataFile("texture.raw"), {}, &hole->scene, &error);
    if (hole->ok) {
      ViewportConfigure(&hole->vp, kW, kH, 1.0f);
      ViewportSetCentre(&hole->vp, 0, 0);
      PlaceCamera(&hole->vp, 1, course::PlacementAt(hole->scene, course::Spot::kTee));
    }
    return hole;
  }();
  return *h;
}

void BM_OursTerrain(benchmark::State& state) {
  Hole& h = TheHole();
  if (!h.ok) return state.SkipWithError("build the target course_data first");
  std::vector<uint16_t> target(kW * kH);
  RenderContext ctx;
  ContextInit(&ctx, &h.scene.textures, &h.vp);
  ContextSetTarget(&ctx, target.data(), kW, kH, 16);
  ContextAllocZBuffer(&ctx);
  ContextSetMode(&ctx, 2, 67);
  ctx.drawSpritesWithModel = 0;
  for (auto _ : state) {
    ContextClearZBuffer(&ctx);
    DrawModel(&ctx, &h.scene.model);
    benchmark::ClobberMemory();
  }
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
  struct Group {
    GLuint buffer = 0, texture = 0;
    int vertices = 0;
    float texW = 1, texH = 1;
  };
  std::vector<Group> groups;
  GLint mvp = -1, texSize = -1;
  std::string error;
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

bool SetUp(Gl* g, Hole& h) {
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
  if (renderer.find("llvmpipe") == std::string::npos) return Fail(g, "the GL renderer is " + renderer + ", not llvmpipe");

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

  // Every group's polygons as a triangle fan list, its texture as RGB 5-6-5.
  const SceneModel& m = h.scene.model;
  for (const PolygonGroup& grp : m.groups) {
    if (grp.texture < 0) continue;
    const TextureEntry& t = h.scene.textures.entries[static_cast<size_t>(grp.texture)];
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
    Gl::Group out;
    out.vertices = static_cast<int>(data.size() / 6);
    out.texW = static_cast<float>(t.width);
    out.texH = static_cast<float>(t.height);
    glGenBuffers(1, &out.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, out.buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glGenTextures(1, &out.texture);
    glBindTexture(GL_TEXTURE_2D, out.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, t.width, t.height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, t.texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    g->groups.push_back(out);
  }
  // The same projection: x' = 2x / -z, y' = (2W / H) y / -z, depth 0.5 to 5000.
  BeginView(h.vp, h.vp.camera);
  const Transform& v = View().view;
  const float nearZ = 0.5f, f = 5000.0f, sx = 2.0f * h.vp.focal / kW, sy = 2.0f * h.vp.focal / kH;
  const float proj[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, -(f + nearZ) / (f - nearZ), -1, 0, 0, -2 * f * nearZ / (f - nearZ), 0};
  // The view transform as a column-major matrix (row-vector convention: m0..m8 rows, m9..m11 translation).
  const float view[16] = {v.m[0], v.m[1], v.m[2], 0, v.m[3], v.m[4], v.m[5], 0, v.m[6], v.m[7], v.m[8], 0,
                          v.m[9], v.m[10], v.m[11], 1};
  float mvp[16];
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += proj[k * 4 + r] * view[c * 4 + k];
      mvp[c * 4 + r] = s;
    }
  glUniformMatrix4fv(g->mvp, 1, GL_FALSE, mvp);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  return true;
}

void DrawGl(const Gl& g) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const Gl::Group& grp : g.groups) {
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

void BM_LlvmpipeTerrain(benchmark::State& state) {
  Hole& h = TheHole();
  if (!h.ok) return state.SkipWithError("build the target course_data first");
  static Gl g;
  static bool ready = SetUp(&g, h);
  if (!ready) return state.SkipWithError(("llvmpipe not available: " + g.error).c_str());
  // Both windings tried once: the one that covers the view is the front.
  static bool wound = [] {
    int best = 0;
    for (GLenum face : {GL_CCW, GL_CW}) {
      glFrontFace(face);
      DrawGl(g);
      std::vector<uint8_t> px(kW * kH * 4);
      glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
      int covered = 0;
      for (size_t i = 0; i < px.size(); i += 4) covered += px[i] | px[i + 1] | px[i + 2] ? 1 : 0;
      if (covered > best) {
        best = covered;
        glFrontFace(face);
      }
    }
    return best > kW * kH / 3;
  }();
  if (!wound) return state.SkipWithError("llvmpipe drew too little of the hole");
  for (auto _ : state) DrawGl(g);
  state.SetLabel(std::string("threads: ") + (std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "default"));
}

}  // namespace

BENCHMARK(BM_OursTerrain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LlvmpipeTerrain)->Unit(benchmark::kMillisecond)->UseRealTime();
