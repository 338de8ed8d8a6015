// Text screen, graphics screen and sound statements. An argument that may be left out is either a
// nullable pointer or an OptExpr, fixed per field. Coordinates and colours are kept unconverted.
// Every class renders as its keyword alone (PSET/PRESET and PALETTE [USING] by their fields).
#pragma once

#include <cstdint>
#include <string>

#include "ast/expr.h"
#include "ast/node.h"

namespace ts::ast {

class ClsStmt : public Stmt {
public:
    ClsStmt() : Stmt(this) {}
    std::string to_string() const override;

    OptExpr mode;
    OptExpr color;  // after the comma
};

class ColorStmt : public Stmt {
public:
    ColorStmt() : Stmt(this) {}
    std::string to_string() const override;

    OptExpr foreground;
    OptExpr background;
    OptExpr border;
    // An image handle: the drawing destination for this colour change only; null when absent.
    ExprPtr dest;
};

class ScreenStmt : public Stmt {
public:
    ScreenStmt() : Stmt(this) {}
    std::string to_string() const override;

    OptExpr mode;
    OptExpr color_switch;
    OptExpr active_page;
    OptExpr visual_page;
};

class LocateStmt : public Stmt {
public:
    LocateStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr row;  // null when absent
    OptExpr column;
    OptExpr cursor;
    OptExpr start;
    OptExpr stop;
};

class WindowStmt : public Stmt {
public:
    WindowStmt() : Stmt(this) {}
    std::string to_string() const override;

    bool screen = false;     // WINDOW SCREEN
    ExprPtr x1, y1, x2, y2;  // all null without coordinates
};

// VIEW PRINT is a CallStmt, never a ViewStmt.
class ViewStmt : public Stmt {
public:
    ViewStmt() : Stmt(this) {}
    std::string to_string() const override;

    bool screen = false;     // VIEW SCREEN
    OptExpr x1, y1, x2, y2;  // all empty without coordinates
    OptExpr color;
    OptExpr border;
};

class PcopyStmt : public Stmt {
public:
    PcopyStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr source_page;
    ExprPtr dest_page;
};

class CircleStmt : public Stmt {
public:
    CircleStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr x, y;
    ExprPtr radius;
    OptExpr color, start, end, aspect;
    bool step = false;
};

class PaintStmt : public Stmt {
public:
    PaintStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr x, y;
    OptExpr paint_color;
    OptExpr border_color;
    OptExpr extra;  // the background tile, the fourth argument
    bool step = false;
};

// PSET and PRESET.
class PsetStmt : public Stmt {
public:
    PsetStmt() : Stmt(this) {}
    std::string to_string() const override;

    bool is_preset = false;
    bool step = false;
    ExprPtr x, y;
    OptExpr color;
};

// LINE [[STEP](x1, y1)]-[STEP](x2, y2)[, [colour][, [B|BF][, style]]]
class GraphicsLineStmt : public Stmt {
public:
    GraphicsLineStmt() : Stmt(this) {}
    std::string to_string() const override;

    bool has_start = false;
    bool step1 = false;  // also set for a STEP alone before the "-"
    bool step2 = false;
    ExprPtr x1, y1;  // null without a start point
    ExprPtr x2, y2;
    OptExpr color;
    OptExpr style;
    std::int32_t box_mode = 0;  // 0 none, 1 B, 2 BF
};

class DrawStmt : public Stmt {
public:
    DrawStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr commands;
};

// Every field empty is the plain PALETTE statement.
class PaletteStmt : public Stmt {
public:
    PaletteStmt() : Stmt(this) {}
    std::string to_string() const override;

    OptExpr attribute;
    ExprPtr color;        // null when absent
    OptExpr using_array;  // present exactly for PALETTE USING
    OptExpr using_start;
    OptExpr using_count;
};

class SoundStmt : public Stmt {
public:
    SoundStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr frequency;
    ExprPtr duration;
};

class PlayStmt : public Stmt {
public:
    PlayStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr commands;
};

class BeepStmt : public Stmt {
public:
    BeepStmt() : Stmt(this) {}
    std::string to_string() const override;
};

}  // namespace ts::ast
