// The yardstick: an SDL window that shows one cleared picture, prints its memory and ends.
// With the argument "surface" it does without a renderer, which is the least that SDL can do.

#include <SDL.h>

#include <iostream>
#include <string_view>

#include "memory.h"

int main(int argc, char** argv) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1280, 720, SDL_WINDOW_RESIZABLE);
  if (argc > 1 && std::string_view(argv[1]) == "surface") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 1);
    SDL_UpdateWindowSurface(window);
  } else {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  std::cout << dovrel::residentMegabytes() << std::endl;
  _exit(0);
}
