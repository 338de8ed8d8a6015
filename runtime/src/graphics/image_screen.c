/* _SCREENIMAGE: a 32-bit image of the desktop as the host shows it. Where the host lets nothing
 * be read back (no display, a refused copy), the image is black, of the desktop's size, so that
 * a program measuring or drawing on it still works. */
#include <windows.h>

#include "graphics.h"
#include "program/program.h"
#include "rt_public.h"

enum { FALLBACK_WIDTH = 640, FALLBACK_HEIGHT = 480 };

/* Copies the desktop into the image's pixels; leaves them when the host gives nothing. */
static void capture_desktop(rt_image *img) {
    HDC screen = GetDC(NULL);
    if (!screen) return;
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info;
    ZeroMemory(&info, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = img->width;
    info.bmiHeader.biHeight = -img->height; /* top row first, as the image keeps them */
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = NULL;
    HBITMAP bitmap = memory ? CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, NULL, 0) : NULL;
    int copied = 0;
    if (bitmap && bits) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        copied = BitBlt(memory, 0, 0, img->width, img->height, screen, 0, 0, SRCCOPY) != 0;
        GdiFlush();
        const uint32_t *from = bits;
        size_t count = (size_t)img->width * (size_t)img->height;
        for (size_t i = 0; copied && i < count; ++i) img->pixels[i] = 0xFF000000u | (from[i] & 0xFFFFFFu);
        SelectObject(memory, previous);
    }
    if (bitmap) DeleteObject(bitmap);
    if (memory) DeleteDC(memory);
    ReleaseDC(NULL, screen);
}

int32_t rt_screenimage(void) {
    int32_t width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    if (width <= 0 || height <= 0) {
        width = FALLBACK_WIDTH;
        height = FALLBACK_HEIGHT;
    }
    rt_image *img = rt_image_new(width, height, 0);
    if (!img) {
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return 0;
    }
    capture_desktop(img); /* a new 32-bit image starts opaque black */
    return rt_image_register(img);
}
