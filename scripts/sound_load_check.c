/* Loads every sound clip through SDL_mixer, as the game does, on the silent "dummy" audio
 * driver: "ok SECONDS FILE" per clip, "FAIL reason FILE" otherwise; exit 1 if any failed.
 * A file ending in .ogg is also opened as a music stream, the way the music track is played. */
#include <SDL.h>
#include <SDL_mixer.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char **argv) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0) {
    fprintf(stderr, "cannot open audio: %s\n", SDL_GetError());
    return 2;
  }
  Mix_Init(MIX_INIT_OGG);
  int failed = 0;
  for (int i = 1; i < argc; ++i) {
    Mix_Chunk *chunk = Mix_LoadWAV(argv[i]);
    if (!chunk) {
      printf("FAIL load(%s) %s\n", Mix_GetError(), argv[i]);
      failed = 1;
      continue;
    }
    double seconds = chunk->alen / (2.0 * 22050.0);
    Mix_FreeChunk(chunk);
    size_t n = strlen(argv[i]);
    if (n > 4 && strcmp(argv[i] + n - 4, ".ogg") == 0) {
      Mix_Music *music = Mix_LoadMUS(argv[i]);
      if (!music) {
        printf("FAIL music(%s) %s\n", Mix_GetError(), argv[i]);
        failed = 1;
        continue;
      }
      Mix_FreeMusic(music);
    }
    printf("ok %.2f %s\n", seconds, argv[i]);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
  return failed;
}
