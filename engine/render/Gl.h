// The OpenGL functions the renderer uses, loaded at run time through the platform's
// GetProcAddress (no system GL headers, no link-time GL library). The set is the common subset of
// OpenGL 3.3 core and OpenGL ES 3.0, so the same calls run on desktops and phones.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::gl {

using GLenum = unsigned int;
using GLuint = unsigned int;
using GLint = int;
using GLsizei = int;
using GLboolean = unsigned char;
using GLbitfield = unsigned int;
using GLfloat = float;
using GLchar = char;
using GLubyte = unsigned char;
using GLsizeiptr = std::ptrdiff_t;
using GLintptr = std::ptrdiff_t;

// The namespace stands in for the usual GL_ prefix. NO_ERROR is what GetError returns when nothing
// is pending; NONE has the same value and, given to DrawBuffers or ReadBuffer, selects no colour
// buffer, as a depth-only framebuffer needs.
inline constexpr GLenum NO_ERROR = 0;
inline constexpr GLenum NONE = 0;
// The trailing underscore keeps these two clear of the FALSE and TRUE macros that platform headers
// commonly define, which a namespace can't shield from. They are GLenum but fit the GLboolean
// parameters, such as the norm argument of VertexAttribPointer.
inline constexpr GLenum FALSE_ = 0;
inline constexpr GLenum TRUE_ = 1;
inline constexpr GLenum TRIANGLES = 0x0004;
// Bits, to be joined with | into one GLbitfield: clearing colour and depth together passes 0x4000
// | 0x0100 = 0x4100. BlitFramebuffer takes the same bits, but a mask with the depth bit demands
// the NEAREST filter.
inline constexpr GLenum DEPTH_BUFFER_BIT = 0x00000100;
inline constexpr GLenum COLOR_BUFFER_BIT = 0x00004000;
inline constexpr GLenum LEQUAL = 0x0203;
inline constexpr GLenum LESS = 0x0201;
inline constexpr GLenum SRC_ALPHA = 0x0302;
inline constexpr GLenum ONE_MINUS_SRC_ALPHA = 0x0303;
inline constexpr GLenum ONE = 1;
// FrontFace takes the winding and CullFace the side to drop; neither shows until CULL_FACE is
// enabled. A transform that mirrors turns the winding round, so CCW faces then arrive as CW.
inline constexpr GLenum CW = 0x0900;
inline constexpr GLenum CCW = 0x0901;
inline constexpr GLenum BACK = 0x0405;
inline constexpr GLenum CULL_FACE = 0x0B44;
inline constexpr GLenum DEPTH_TEST = 0x0B71;
inline constexpr GLenum BLEND = 0x0BE2;
inline constexpr GLenum SCISSOR_TEST = 0x0C11;
// Byte alignment of pixel rows in client memory, UNPACK for uploads and PACK for ReadPixels. GL
// starts at 4, so a row of 3 one-byte pixels would be taken as 4 bytes long; rows of 8-bit RGBA
// are multiples of 4 already.
inline constexpr GLenum UNPACK_ALIGNMENT = 0x0CF5;
inline constexpr GLenum PACK_ALIGNMENT = 0x0D05;
inline constexpr GLenum TEXTURE_2D = 0x0DE1;
inline constexpr GLenum POLYGON_OFFSET_FILL = 0x8037;
inline constexpr GLenum UNSIGNED_BYTE = 0x1401;
inline constexpr GLenum UNSIGNED_INT = 0x1405;
inline constexpr GLenum FLOAT = 0x1406;
inline constexpr GLenum DEPTH_COMPONENT = 0x1902;
// RGBA describes the pixels passed in or read back, RGBA8 the sized format kept on the GPU.
// TexImage2D takes the latter as a GLint, hence the cast at its calls.
inline constexpr GLenum RGBA = 0x1908;
inline constexpr GLenum RGBA8 = 0x8058;
inline constexpr GLenum VENDOR = 0x1F00;
inline constexpr GLenum RENDERER = 0x1F01;
inline constexpr GLenum VERSION = 0x1F02;
inline constexpr GLenum NEAREST = 0x2600;
inline constexpr GLenum LINEAR = 0x2601;
// Valid for minifying only. It needs the whole mip chain: without GenerateMipmap, or each level
// uploaded, the texture is incomplete and doesn't sample as its image.
inline constexpr GLenum LINEAR_MIPMAP_LINEAR = 0x2703;
inline constexpr GLenum TEXTURE_MAG_FILTER = 0x2800;
inline constexpr GLenum TEXTURE_MIN_FILTER = 0x2801;
inline constexpr GLenum TEXTURE_WRAP_S = 0x2802;
inline constexpr GLenum TEXTURE_WRAP_T = 0x2803;
// The third wrap axis, which cubemaps have as well. Its value doesn't follow on from S and T
// (0x2802, 0x2803), so it can't be reached by adding one.
inline constexpr GLenum TEXTURE_WRAP_R = 0x8072;
inline constexpr GLenum REPEAT = 0x2901;
inline constexpr GLenum CLAMP_TO_EDGE = 0x812F;
// Units count on from here, so unit 3 is TEXTURE0 + 3 = 0x84C3 for ActiveTexture. A sampler
// uniform takes the bare number instead, as in Uniform1i(loc, 3).
inline constexpr GLenum TEXTURE0 = 0x84C0;
inline constexpr GLenum TEXTURE_CUBE_MAP = 0x8513;
// The six faces have consecutive values in the order +X, -X, +Y, -Y, +Z, -Z, so a loop can add the
// face index: face 5, -Z, is 0x851A. These are upload targets only; binding and parameters use
// TEXTURE_CUBE_MAP.
inline constexpr GLenum TEXTURE_CUBE_MAP_POSITIVE_X = 0x8515;
inline constexpr GLenum ARRAY_BUFFER = 0x8892;
inline constexpr GLenum ELEMENT_ARRAY_BUFFER = 0x8893;
inline constexpr GLenum STATIC_DRAW = 0x88E4;
inline constexpr GLenum DYNAMIC_DRAW = 0x88E8;
inline constexpr GLenum STREAM_DRAW = 0x88E0;
inline constexpr GLenum FRAGMENT_SHADER = 0x8B30;
inline constexpr GLenum VERTEX_SHADER = 0x8B31;
// GetShaderiv reads COMPILE_STATUS and GetProgramiv LINK_STATUS. Both accept INFO_LOG_LENGTH,
// whose count includes the closing null: a log of 10 characters gives 11, and 0 means there is no
// log.
inline constexpr GLenum COMPILE_STATUS = 0x8B81;
inline constexpr GLenum LINK_STATUS = 0x8B82;
inline constexpr GLenum INFO_LOG_LENGTH = 0x8B84;
// Binding to FRAMEBUFFER sets the read and the draw binding at once. The two separate targets let
// BlitFramebuffer copy from one framebuffer to another, for instance to resolve a multisampled
// one.
inline constexpr GLenum FRAMEBUFFER = 0x8D40;
inline constexpr GLenum READ_FRAMEBUFFER = 0x8CA8;
inline constexpr GLenum DRAW_FRAMEBUFFER = 0x8CA9;
inline constexpr GLenum RENDERBUFFER = 0x8D41;
inline constexpr GLenum COLOR_ATTACHMENT0 = 0x8CE0;
inline constexpr GLenum DEPTH_ATTACHMENT = 0x8D00;
inline constexpr GLenum DEPTH_COMPONENT24 = 0x81A6;
inline constexpr GLenum FRAMEBUFFER_COMPLETE = 0x8CD5;
// With the mode set to COMPARE_REF_TO_TEXTURE, sampling a depth texture gives the result of a
// comparison instead of the depth, which is what a shadow sampler in GLSL needs.
inline constexpr GLenum TEXTURE_COMPARE_MODE = 0x884C;
inline constexpr GLenum TEXTURE_COMPARE_FUNC = 0x884D;
inline constexpr GLenum COMPARE_REF_TO_TEXTURE = 0x884E;
inline constexpr GLenum MAX_SAMPLES = 0x8D57;

// The single list of functions, expanded by passing a macro as X. An entry is the return type, the
// name without its gl prefix, and the parameters in their own parentheses, so that their commas
// stay inside one macro argument. A new entry needs the exact GL signature, since calls go through
// a pointer of that type, and should exist in both GL 3.3 core and ES 3.0. A // comment inside the
// list would swallow every entry after it, because the backslashes join the lines.
#define SKYCLIMB_GL_FUNCTIONS(X)                                                                          \
    X(GLenum, GetError, ())                                                                               \
    X(const GLubyte*, GetString, (GLenum name))                                                           \
    X(void, GetIntegerv, (GLenum pname, GLint* data))                                                     \
    X(void, Viewport, (GLint x, GLint y, GLsizei w, GLsizei h))                                           \
    X(void, Scissor, (GLint x, GLint y, GLsizei w, GLsizei h))                                            \
    X(void, ClearColor, (GLfloat r, GLfloat g, GLfloat b, GLfloat a))                                     \
    X(void, Clear, (GLbitfield mask))                                                                     \
    X(void, Enable, (GLenum cap))                                                                         \
    X(void, Disable, (GLenum cap))                                                                        \
    X(void, BlendFunc, (GLenum s, GLenum d))                                                              \
    X(void, DepthFunc, (GLenum f))                                                                        \
    X(void, DepthMask, (GLboolean flag))                                                                  \
    X(void, CullFace, (GLenum mode))                                                                      \
    X(void, FrontFace, (GLenum mode))                                                                     \
    X(void, PolygonOffset, (GLfloat factor, GLfloat units))                                               \
    X(void, DrawBuffers, (GLsizei n, const GLenum* buffers))                                              \
    X(void, ReadBuffer, (GLenum buffer))                                                                  \
    X(GLuint, CreateShader, (GLenum type))                                                                \
    X(void, ShaderSource, (GLuint s, GLsizei n, const GLchar* const* src, const GLint* len))              \
    X(void, CompileShader, (GLuint s))                                                                    \
    X(void, GetShaderiv, (GLuint s, GLenum pname, GLint* out))                                            \
    X(void, GetShaderInfoLog, (GLuint s, GLsizei max, GLsizei* len, GLchar* log))                         \
    X(void, DeleteShader, (GLuint s))                                                                     \
    X(GLuint, CreateProgram, ())                                                                          \
    X(void, AttachShader, (GLuint p, GLuint s))                                                           \
    X(void, BindAttribLocation, (GLuint p, GLuint index, const GLchar* name))                             \
    X(void, LinkProgram, (GLuint p))                                                                      \
    X(void, GetProgramiv, (GLuint p, GLenum pname, GLint* out))                                           \
    X(void, GetProgramInfoLog, (GLuint p, GLsizei max, GLsizei* len, GLchar* log))                        \
    X(void, UseProgram, (GLuint p))                                                                       \
    X(void, DeleteProgram, (GLuint p))                                                                    \
    X(GLint, GetUniformLocation, (GLuint p, const GLchar* name))                                          \
    X(void, Uniform1i, (GLint loc, GLint v))                                                              \
    X(void, Uniform1f, (GLint loc, GLfloat v))                                                            \
    X(void, Uniform2f, (GLint loc, GLfloat x, GLfloat y))                                                 \
    X(void, Uniform3f, (GLint loc, GLfloat x, GLfloat y, GLfloat z))                                      \
    X(void, Uniform4f, (GLint loc, GLfloat x, GLfloat y, GLfloat z, GLfloat w))                           \
    X(void, Uniform4fv, (GLint loc, GLsizei n, const GLfloat* v))                                         \
    X(void, UniformMatrix3fv, (GLint loc, GLsizei n, GLboolean transpose, const GLfloat* v))              \
    X(void, UniformMatrix4fv, (GLint loc, GLsizei n, GLboolean transpose, const GLfloat* v))              \
    X(void, GenVertexArrays, (GLsizei n, GLuint* out))                                                    \
    X(void, BindVertexArray, (GLuint vao))                                                                \
    X(void, DeleteVertexArrays, (GLsizei n, const GLuint* vaos))                                          \
    X(void, GenBuffers, (GLsizei n, GLuint* out))                                                         \
    X(void, BindBuffer, (GLenum target, GLuint buffer))                                                   \
    X(void, BufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage))                 \
    X(void, DeleteBuffers, (GLsizei n, const GLuint* buffers))                                            \
    X(void, EnableVertexAttribArray, (GLuint index))                                                      \
    X(void, VertexAttribPointer, (GLuint i, GLint size, GLenum type, GLboolean norm, GLsizei stride,      \
                                  const void* offset))                                                    \
    X(void, DrawElements, (GLenum mode, GLsizei count, GLenum type, const void* offset))                  \
    X(void, DrawElementsInstanced, (GLenum mode, GLsizei count, GLenum type, const void* offset,          \
                                    GLsizei instances))                                                   \
    X(void, DrawArrays, (GLenum mode, GLint first, GLsizei count))                                        \
    X(void, GenTextures, (GLsizei n, GLuint* out))                                                        \
    X(void, BindTexture, (GLenum target, GLuint texture))                                                 \
    X(void, TexImage2D, (GLenum target, GLint level, GLint internal, GLsizei w, GLsizei h, GLint border,  \
                         GLenum format, GLenum type, const void* pixels))                                 \
    X(void, TexParameteri, (GLenum target, GLenum pname, GLint value))                                    \
    X(void, ActiveTexture, (GLenum unit))                                                                 \
    X(void, DeleteTextures, (GLsizei n, const GLuint* textures))                                          \
    X(void, GenerateMipmap, (GLenum target))                                                              \
    X(void, PixelStorei, (GLenum pname, GLint value))                                                     \
    X(void, GenFramebuffers, (GLsizei n, GLuint* out))                                                    \
    X(void, BindFramebuffer, (GLenum target, GLuint fb))                                                  \
    X(void, FramebufferTexture2D, (GLenum target, GLenum attach, GLenum textarget, GLuint tex, GLint lv)) \
    X(void, FramebufferRenderbuffer, (GLenum target, GLenum attach, GLenum rbtarget, GLuint rb))          \
    X(GLenum, CheckFramebufferStatus, (GLenum target))                                                    \
    X(void, DeleteFramebuffers, (GLsizei n, const GLuint* fbs))                                           \
    X(void, GenRenderbuffers, (GLsizei n, GLuint* out))                                                   \
    X(void, BindRenderbuffer, (GLenum target, GLuint rb))                                                 \
    X(void, RenderbufferStorage, (GLenum target, GLenum format, GLsizei w, GLsizei h))                    \
    X(void, DeleteRenderbuffers, (GLsizei n, const GLuint* rbs))                                          \
    X(void, RenderbufferStorageMultisample, (GLenum target, GLsizei samples, GLenum format, GLsizei w,    \
                                             GLsizei h))                                                  \
    X(void, BlitFramebuffer, (GLint sx0, GLint sy0, GLint sx1, GLint sy1, GLint dx0, GLint dy0, GLint dx1, \
                              GLint dy1, GLbitfield mask, GLenum filter))                                 \
    X(void, ReadPixels, (GLint x, GLint y, GLsizei w, GLsizei h, GLenum format, GLenum type, void* out))  \
    X(void, Finish, ())

// Turns an entry into a pointer type and a variable: X(void, Clear, (GLbitfield mask)) gives the
// alias ClearFn for void(*)(GLbitfield mask) and an extern ClearFn named Clear. Writing
// Clear(mask) therefore calls through that variable. As the variables are extern, each needs one
// definition in a source file.
#define SKYCLIMB_GL_DECLARE(ret, name, args) \
    using name##Fn = ret(*) args;            \
    extern name##Fn name;
// Only the declaring macro is dropped afterwards; the list itself stays defined, so a file that
// includes this header can expand it in its own way.
SKYCLIMB_GL_FUNCTIONS(SKYCLIMB_GL_DECLARE)
#undef SKYCLIMB_GL_DECLARE

using ProcLoader = void* (*)(const char* name);

// Loads every function above; false (with the first missing name in `missing`) if one is absent.
bool Load(ProcLoader loader, const char** missing = nullptr);
// The functions above are pointers, so GL calls must wait until Load has succeeded. Load in turn
// belongs after a context is made current, because GetProcAddress on some platforms, Windows among
// them, finds nothing without one.
bool IsLoaded();

} // namespace engine::gl
