/* Loads pictures through SDL_image exactly as the game does and reports on them.
 *
 *   svg_render_check check FILE...            one line per file: "ok W H COVER% COLOURS FILE"
 *                                             or "FAIL reason FILE"; exit 1 if any file failed
 *   svg_render_check png OUT.png FILE         writes the rendered picture as a PNG
 *   svg_render_check sheet OUT.png CELL COLS FILE...
 *                                             writes a contact sheet: each picture scaled to fit
 *                                             a CELL x CELL square on a checker ground
 *
 * A picture counts as blank when fewer than 1% of its pixels are visible or when all visible
 * pixels share one colour; both mean the rasteriser dropped what was drawn. */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static SDL_Surface *load_rgba(const char *path) {
  SDL_Surface *raw = IMG_Load(path);
  if (!raw) return NULL;
  SDL_Surface *rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

static int check_one(const char *path) {
  SDL_Surface *s = load_rgba(path);
  if (!s) {
    printf("FAIL load(%s) %s\n", IMG_GetError(), path);
    return 1;
  }
  long visible = 0;
  Uint32 first = 0;
  int colours = 0; /* 0, 1 or 2 meaning "more than one" */
  for (int y = 0; y < s->h; ++y) {
    const Uint8 *row = (const Uint8 *)s->pixels + (size_t)y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      const Uint8 *p = row + 4 * x;
      if (p[3] < 16) continue;
      ++visible;
      Uint32 c = ((Uint32)p[0] << 16) | ((Uint32)p[1] << 8) | p[2];
      if (colours == 0) {
        first = c;
        colours = 1;
      } else if (colours == 1 && c != first) {
        colours = 2;
      }
    }
  }
  double cover = 100.0 * (double)visible / ((double)s->w * s->h);
  int bad = cover < 1.0 || colours < 2;
  printf("%s %d %d %.1f%% %s %s\n", bad ? "FAIL blank" : "ok", s->w, s->h, cover,
         colours < 2 ? "one-colour" : "multi", path);
  SDL_FreeSurface(s);
  return bad;
}

static void checker(SDL_Surface *sheet) {
  const int sq = 16;
  for (int y = 0; y < sheet->h; y += sq)
    for (int x = 0; x < sheet->w; x += sq) {
      SDL_Rect r = {x, y, sq, sq};
      int dark = ((x / sq) + (y / sq)) & 1;
      SDL_FillRect(sheet, &r, SDL_MapRGB(sheet->format, dark ? 200 : 225, dark ? 200 : 225,
                                         dark ? 205 : 230));
    }
}

static int sheet(const char *out, int cell, int cols, int n, char **files) {
  int rows = (n + cols - 1) / cols;
  SDL_Surface *dst = SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * cell, 32,
                                                    SDL_PIXELFORMAT_RGBA32);
  if (!dst) return 1;
  checker(dst);
  int failed = 0;
  for (int i = 0; i < n; ++i) {
    SDL_Surface *s = load_rgba(files[i]);
    if (!s) {
      printf("FAIL load %s\n", files[i]);
      failed = 1;
      continue;
    }
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    double k = (double)(cell - 8) / (s->w > s->h ? s->w : s->h);
    SDL_Rect r;
    r.w = (int)(s->w * k);
    r.h = (int)(s->h * k);
    r.x = (i % cols) * cell + (cell - r.w) / 2;
    r.y = (i / cols) * cell + (cell - r.h) / 2;
    SDL_BlitScaled(s, NULL, dst, &r);
    SDL_FreeSurface(s);
  }
  if (IMG_SavePNG(dst, out) != 0) {
    printf("FAIL save %s\n", out);
    failed = 1;
  }
  SDL_FreeSurface(dst);
  return failed;
}

int main(int argc, char **argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: %s check FILE... | png OUT FILE | sheet OUT CELL COLS FILE...\n",
            argv[0]);
    return 2;
  }
  if (SDL_Init(0) != 0) return 2;
  int failed = 0;
  if (strcmp(argv[1], "check") == 0) {
    for (int i = 2; i < argc; ++i) failed |= check_one(argv[i]);
  } else if (strcmp(argv[1], "png") == 0 && argc == 4) {
    SDL_Surface *s = load_rgba(argv[3]);
    failed = !s || IMG_SavePNG(s, argv[2]) != 0;
    if (s) SDL_FreeSurface(s);
  } else if (strcmp(argv[1], "sheet") == 0 && argc >= 6) {
    failed = sheet(argv[2], atoi(argv[3]), atoi(argv[4]), argc - 5, argv + 5);
  } else {
    fprintf(stderr, "bad arguments\n");
    failed = 2;
  }
  SDL_Quit();
  return failed;
}
