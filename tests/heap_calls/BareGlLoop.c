/* The least a windowed frame can be: an SDL window with an OpenGL 3.3 core
 * context, cleared and swapped each frame, its events polled. Runs the number
 * of frames given, then exits; the heap-call test's baseline. With a second
 * argument "--say-first-swap" it writes a line to standard error once its
 * first frame is shown, which the start-up benchmark times. */
#include <SDL.h>
#include <epoxy/gl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv) {
  const int frames = argc > 1 ? atoi(argv[1]) : 60;
  const int sayFirstSwap = argc > 2 && strcmp(argv[2], "--say-first-swap") == 0;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 3;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  if (window == NULL) return 3;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == NULL) return 3;
  SDL_GL_SetSwapInterval(0);
  for (int i = 0; i < frames; ++i) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    if (i == 0 && sayFirstSwap) {
      static const char line[] = "first frame shown\n";
      if (write(2, line, sizeof line - 1) < 0) return 4;
    }
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
