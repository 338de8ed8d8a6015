// Takes a screenshot of the X display's root window, writes it as PNG and checks pixel colours:
//   xshot <out.png> [x,y=RRGGBB ...]
// Exit code 0 when every named pixel has its colour, 1 (with the differences on stderr) if not.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: xshot <out.png> [x,y=RRGGBB ...]\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "xshot: no X display\n");
    return 2;
  }
  Window root = DefaultRootWindow(d);
  XWindowAttributes attr;
  XGetWindowAttributes(d, root, &attr);
  XImage* img = XGetImage(d, root, 0, 0, attr.width, attr.height, AllPlanes, ZPixmap);
  if (!img) return 2;
  std::vector<unsigned char> rgb(static_cast<size_t>(attr.width) * attr.height * 3);
  for (int y = 0; y < attr.height; ++y)
    for (int x = 0; x < attr.width; ++x) {
      unsigned long p = XGetPixel(img, x, y);
      unsigned char* o = &rgb[(static_cast<size_t>(y) * attr.width + x) * 3];
      o[0] = (p >> 16) & 0xFF;
      o[1] = (p >> 8) & 0xFF;
      o[2] = p & 0xFF;
    }
  stbi_write_png(argv[1], attr.width, attr.height, 3, rgb.data(), attr.width * 3);
  int bad = 0;
  for (int i = 2; i < argc; ++i) {
    int x, y;
    unsigned want;
    if (std::sscanf(argv[i], "%d,%d=%x", &x, &y, &want) != 3 || x < 0 || y < 0 || x >= attr.width || y >= attr.height) {
      std::fprintf(stderr, "xshot: bad check %s\n", argv[i]);
      return 2;
    }
    const unsigned char* p = &rgb[(static_cast<size_t>(y) * attr.width + x) * 3];
    unsigned got = (p[0] << 16) | (p[1] << 8) | p[2];
    if (got != want) {
      std::fprintf(stderr, "xshot: pixel %d,%d is %06X, expected %06X\n", x, y, got, want);
      ++bad;
    }
  }
  XDestroyImage(img);
  XCloseDisplay(d);
  return bad ? 1 : 0;
}
