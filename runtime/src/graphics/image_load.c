/* _LOADIMAGE: BMP, PNG and JPEG files decoded by stb_image into 32-bit images. A file that is
 * missing or cannot be decoded gives -1, as programs test for. */
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_ONLY_JPEG
#define STBI_NO_THREAD_LOCALS
#include <stb_image.h>

#include "graphics.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

int32_t rt_loadimage(const char *file) {
    int width, height, channels;
    const char *name = rt_file_name(file);
    if (!name) {
        rt_raise_error(RT_ERR_BAD_FILE_NAME);
        return -1;
    }
    stbi_uc *rgba = stbi_load(name, &width, &height, &channels, 4);
    if (!rgba) return -1;
    rt_image *img = rt_image_new(width, height, 0);
    if (!img) {
        stbi_image_free(rgba);
        return -1;
    }
    size_t count = (size_t)width * (size_t)height;
    for (size_t i = 0; i < count; ++i) {
        const stbi_uc *p = rgba + i * 4;
        img->pixels[i] = (uint32_t)p[3] << 24 | (uint32_t)p[0] << 16 | (uint32_t)p[1] << 8 | p[2];
    }
    stbi_image_free(rgba);
    return rt_image_register(img);
}
