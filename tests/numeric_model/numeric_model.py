#!/usr/bin/env python3
"""A model of the numbers of compiled programs, and a generator of programs that test them.

The model is exact: integers are Python integers, SINGLE and DOUBLE values are Fractions that
their formats hold (each result rounded once, to nearest with ties to even, as the processor
rounds), CURRENCY a whole count of ten-thousandths. It follows the runtime's rules: every
result and every conversion is exact or Overflow (error 6); the narrow extension kinds keep
their low bits when assigned; a failed store leaves its target as it was.

    numeric_model.py run TSL6 WORKDIR SEED CASES    generate, compile, run under Wine, compare
    numeric_model.py gen SEED CASES                 print one generated program and its output

A run writes programs of at most BATCH cases each (one compile per batch). Each case's output
starts with a line tagged with its number (n:...); an error that a case raises is taken by the
program's handler, which prints "E" and the error number and resumes with the next statement,
so one Overflow never hides the next case. Every case whose lines differ is reported with its
source (TSL6_MODEL_SHOW of them), and the run fails when any differs.
"""
import itertools
import os
import random
import subprocess
import sys
from decimal import ROUND_HALF_UP, Context, Decimal
from fractions import Fraction
from math import isqrt

BATCH = 250

# ---------------------------------------------------------------------------------------------
# Kinds: suffix, type name (AS), class (s signed whole, u unsigned 64-bit whole, f SINGLE,
# d DOUBLE, c CURRENCY), range, what a store beyond the range does.

class Kind:
    def __init__(self, key, suffix, type_name, cls, lo=None, hi=None, wraps=False, width=0):
        self.key, self.suffix, self.type_name, self.cls = key, suffix, type_name, cls
        self.lo, self.hi, self.wraps, self.width = lo, hi, wraps, width

    @property
    def unsigned(self):
        return self.lo == 0

    def __repr__(self):
        return self.key


K = {k.key: k for k in [
    Kind('INT', '%', 'INTEGER', 's', -2**15, 2**15 - 1, width=16),
    Kind('LNG', '&', 'LONG', 's', -2**31, 2**31 - 1, width=32),
    Kind('I64', '&&', '_INTEGER64', 's', -2**63, 2**63 - 1, width=64),
    Kind('U64', '~&&', '_UNSIGNED _INTEGER64', 'u', 0, 2**64 - 1, width=64),
    Kind('BYT', '%%', '_BYTE', 's', -128, 127, wraps=True, width=8),
    Kind('UBY', '~%%', '_UNSIGNED _BYTE', 's', 0, 255, wraps=True, width=8),
    Kind('UIN', '~%', '_UNSIGNED INTEGER', 's', 0, 2**16 - 1, wraps=True, width=16),
    Kind('ULN', '~&', '_UNSIGNED LONG', 's', 0, 2**32 - 1, wraps=True, width=32),
    Kind('SNG', '!', 'SINGLE', 'f'),
    Kind('DBL', '#', 'DOUBLE', 'd'),
    Kind('CUR', '@', 'CURRENCY', 'c', -2**63, 2**63 - 1),
]}
# The kinds of whole-number results: signed, or unsigned beside an unsigned 64-bit operand.
S64, U64 = K['I64'], K['U64']


class Overflow(Exception):
    def __init__(self, number=6):
        super().__init__(number)
        self.number = number


class Val:
    """A value of a kind: an int (whole kinds, CURRENCY's count) or a Fraction (SINGLE, DOUBLE)."""

    def __init__(self, kind, x):
        self.kind, self.x = kind, x

    def exact(self):
        return Fraction(self.x, 10000) if self.kind.cls == 'c' else Fraction(self.x)


# ---------------------------------------------------------------------------------------------
# Binary floating point: one rounding, to nearest with ties to even, with subnormals.

def round_binary(q, mant, emin, emax):
    """The value of format (mant bits, exponents emin..emax of 1.xxx) nearest q, or None (infinite)."""
    q = Fraction(q)
    if q == 0:
        return Fraction(0)
    sign = -1 if q < 0 else 1
    a = abs(q)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    e = max(e, emin)
    scale = Fraction(2) ** (mant - 1 - e)
    n = a * scale
    whole = n.numerator // n.denominator
    rest = n - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    r = Fraction(whole) / scale
    if r >= Fraction(2) ** (emax + 1):
        return None
    return sign * r


def sng(q):
    return round_binary(q, 24, -126, 127)


def dbl(q):
    return round_binary(q, 53, -1022, 1023)


FLT_MAX = sng(Fraction(2) ** 128 - Fraction(2) ** 104)
DBL_MAX = dbl(Fraction(2) ** 1024 - Fraction(2) ** 971)


def half_even(q):
    q = Fraction(q)
    f = q.numerator // q.denominator
    rest = q - f
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and f % 2 == 1):
        f += 1
    return f


def trunc(q):
    q = Fraction(q)
    return -((-q.numerator) // q.denominator) if q < 0 else q.numerator // q.denominator


# ---------------------------------------------------------------------------------------------
# Conversions.

def float_result(kind, q):
    r = sng(q) if kind.cls == 'f' else dbl(q)
    if r is None:
        raise Overflow()
    return Val(kind, r)


def cur_to_double(count):
    """CURRENCY as DOUBLE: the count made DOUBLE, then divided by 10000 (two roundings)."""
    return dbl(dbl(count) / 10000)


def to_class(v, cls):
    """The value as an operand of an operation carried out in class cls."""
    src = v.kind.cls
    if cls in 'su':
        return v.x
    if cls == 'c':
        if src == 'c':
            return v.x
        count = v.x * 10000
        if not -2**63 <= count < 2**63:
            raise Overflow()
        return count
    kind = K['SNG'] if cls == 'f' else K['DBL']
    if src == 'c':
        q = cur_to_double(v.x)
        return q if cls == 'd' else float_result(kind, q).x
    return float_result(kind, v.exact()).x


def store(v, kind, checked=False):
    """The value an assignment to a place of `kind` stores (LET, arguments, READ's numbers).
    `checked`: no wrapping (FOR's start and limit)."""
    src = v.kind.cls
    if kind.cls in 'fd':
        if src == 'c':
            q = cur_to_double(v.x)
            return float_result(kind, q) if kind.cls == 'f' else Val(kind, q)
        return float_result(kind, v.exact())
    if kind.cls == 'c':
        if src == 'c':
            return Val(kind, v.x)
        count = v.x * 10000 if src in 'su' else half_even(shortest(v.x) * 10000)
        if not -2**63 <= count < 2**63:
            raise Overflow()
        return Val(kind, count)
    # A whole-number place.
    if src in 'fd':
        n = half_even(v.x)
        if not -2**63 <= n < 2**64:
            raise Overflow()
    elif src == 'c':
        n = trunc(Fraction(v.x, 10000))
    else:
        n = v.x
    if kind.wraps and not checked:
        n %= 2**kind.width
        if not kind.unsigned and n >= 2**(kind.width - 1):
            n -= 2**kind.width
        return Val(kind, n)
    if not kind.lo <= n <= kind.hi:
        raise Overflow()
    return Val(kind, n)


def shortest(q):
    """A float's shortest decimal text that reads back as the same DOUBLE, as a Fraction: what a
    float becomes CURRENCY through (so that .00035 is .0004, as written)."""
    return Fraction(Decimal(repr(float(q))))


def kind_value(kind, x):
    """A variable's value: a number of its kind, which every other kind takes as that number."""
    return Val(kind, x)


# ---------------------------------------------------------------------------------------------
# Operations.

def common(a, b):
    if a == 'c':
        return b if b in 'fd' else 'c'
    if 'd' in (a, b):
        return 'd'
    if 'f' in (a, b):
        return 'f'
    if b == 'c':
        return 'c'
    if 'u' in (a, b):
        return 'u'
    return 's'


def whole_result(cls, n):
    kind = U64 if cls == 'u' else S64
    if not kind.lo <= n <= kind.hi:
        raise Overflow()
    return Val(kind, n)


def cur_result(count):
    if not -2**63 <= count < 2**63:
        raise Overflow()
    return Val(K['CUR'], count)


def whole_operand(v, top=2**64):
    """An operand of \\ and MOD, of the logical operators' float cases: a whole number (a float
    rounded, below `top` or Overflow; CURRENCY cut toward zero)."""
    if v.kind.cls in 'fd':
        n = half_even(v.x)
        if not -2**63 <= n < top:
            raise Overflow()
        return n
    if v.kind.cls == 'c':
        return trunc(Fraction(v.x, 10000))
    return v.x


def binary(op, a, b):
    cls = common(a.kind.cls, b.kind.cls)
    if op in ('\\', 'MOD'):
        x, y = whole_operand(a), whole_operand(b)
        if y == 0:
            raise Overflow(11)
        q = trunc(Fraction(x, y))
        if op == '\\':
            return whole_result('u' if 'u' in (a.kind.cls, b.kind.cls) else 's', q)
        return whole_result('u' if a.kind.cls == 'u' else 's', x - y * q)
    if op in ('AND', 'OR', 'XOR', 'EQV', 'IMP'):
        def bits(v):
            if v.kind.cls in 'fdc':
                n = whole_operand(v)
                if not -2**63 <= n < 2**63:
                    raise Overflow()
                return n % 2**64
            return v.x % 2**64
        x, y = bits(a), bits(b)
        m = 2**64 - 1
        r = {'AND': x & y, 'OR': x | y, 'XOR': x ^ y, 'EQV': m ^ x ^ y, 'IMP': (m ^ x) | y}[op]
        if 'u' in (a.kind.cls, b.kind.cls):
            return Val(U64, r)
        return Val(S64, r - 2**64 if r >= 2**63 else r)
    if op == '^':
        x = to_class(a, 'd') if a.kind.cls != 'f' else a.x
        y = to_class(b, 'd') if b.kind.cls != 'f' else b.x
        if x < 0 and y.denominator != 1:
            raise Overflow(5)
        if x == 0 and y < 0:
            raise Overflow(11)
        p = x ** int(y)
        r = dbl(p)
        if r is None:
            raise Overflow()
        kind = K['DBL'] if 'd' in (a.kind.cls, b.kind.cls) else K['SNG']
        return float_result(kind, r) if kind.cls == 'f' else Val(kind, r)
    if op == '/' and cls in 'su':
        cls = 'f'
    x, y = to_class(a, cls), to_class(b, cls)
    if op in ('=', '<>', '<', '>', '<=', '>='):
        t = {'=': x == y, '<>': x != y, '<': x < y, '>': x > y, '<=': x <= y, '>=': x >= y}[op]
        return Val(K['INT'], -1 if t else 0)
    if cls == 'c':
        if op == '+':
            return cur_result(x + y)
        if op == '-':
            return cur_result(x - y)
        if op == '*':
            return cur_result(trunc(Fraction(x * y, 10000)))
        if y == 0:
            raise Overflow(11)
        return cur_result(trunc(Fraction(x * 10000, y)))
    if cls in 'fd':
        kind = K['SNG'] if cls == 'f' else K['DBL']
        if op == '/':
            if y == 0:
                raise Overflow(11)
            return float_result(kind, x / y)
        return float_result(kind, {'+': x + y, '-': x - y, '*': x * y}[op])
    return whole_result(cls, {'+': x + y, '-': x - y, '*': x * y}[op])


def unary(op, a):
    cls = a.kind.cls
    if op == '-':
        if cls in 'fd':
            return Val(a.kind, -a.x)
        if cls == 'c':
            return cur_result(-a.x)
        return whole_result('s', -a.x)
    # NOT
    if cls in 'fdc':
        n = whole_operand(a)
        if not -2**63 <= n < 2**63:
            raise Overflow()
        return Val(S64, ~n)
    if cls == 'u':
        return Val(U64, 2**64 - 1 - a.x)
    return Val(S64, ~a.x)


def function(name, a):
    cls = a.kind.cls
    if name in ('CINT', 'CLNG'):
        kind = K['INT'] if name == 'CINT' else K['LNG']
        n = half_even(a.exact())
        if not kind.lo <= n <= kind.hi:
            raise Overflow()
        return Val(kind, n)
    if name == 'CSNG':
        return store(Val(a.kind, a.x), K['SNG'])
    if name == 'CDBL':
        return store(Val(a.kind, a.x), K['DBL'])
    if name == 'CCUR':
        return store(Val(a.kind, a.x), K['CUR'])
    if name == 'ABS':
        if cls in 'fd':
            return Val(a.kind, abs(a.x))
        if cls == 'c':
            return cur_result(abs(a.x))
        if cls == 'u':
            return a
        return whole_result('s', abs(a.x))
    if name == 'SGN':
        return Val(K['INT'], (a.x > 0) - (a.x < 0))
    # INT and FIX: a whole number of the argument's kind, or of SINGLE or DOUBLE.
    q = a.exact()
    n = q.numerator // q.denominator if name == 'INT' else trunc(q)
    if cls in 'su' and a.kind.width == 64:
        return Val(a.kind, n)
    if a.kind.key == 'INT' or cls == 'f':
        return float_result(K['SNG'], n)
    return float_result(K['DBL'], n)


# ---------------------------------------------------------------------------------------------
# Text of numbers, as PRINT shows them.

def digits_of(q, keep):
    """(digits, exponent of the first digit) of |q| rounded half away from zero to keep digits."""
    d = Context(prec=keep, rounding=ROUND_HALF_UP).plus(exact_decimal(abs(q)))
    _, ds, exp = d.as_tuple()
    text = ''.join(map(str, ds)).rstrip('0') or '0'
    e = exp + len(ds) - 1
    return text, e


def exact_decimal(q):
    """A binary fraction, exactly, as a Decimal."""
    num, den = q.numerator, q.denominator
    k = den.bit_length() - 1
    return Context(prec=2000).divide(Decimal(num * 5**k), Decimal(10**k))


def float_text(q, single):
    if q == 0:
        return '0'
    keep, max_plain, min_last, letter = (7, 6, -8, 'E') if single else (16, 15, -17, 'D')
    ds, e = digits_of(q, keep)
    if not single and len(ds) == 16 and ds[-1] == '9':
        ds, e = digits_of(q, 15)
    out = '-' if q < 0 else ''
    if e <= max_plain and e - len(ds) >= min_last:
        if e < 0:
            return out + '.' + '0' * (-e - 1) + ds
        whole = (ds + '0' * (e + 1))[:e + 1]
        rest = ds[e + 1:]
        return out + whole + ('.' + rest if rest else '')
    mant = ds[0] + ('.' + ds[1:] if len(ds) > 1 else '')
    ex = '%02d' % abs(e)
    return out + mant + letter + ('-' if e < 0 else '+') + ex


def number_text(v):
    cls = v.kind.cls
    if cls == 'f':
        return float_text(v.x, True)
    if cls == 'd':
        return float_text(v.x, False)
    if cls == 'c':
        m = abs(v.x)
        whole, frac = divmod(m, 10000)
        t = '-' if v.x < 0 else ''
        if whole != 0 or frac == 0:
            t += str(whole)
        if frac:
            t += '.' + ('%04d' % frac).rstrip('0')
        return t
    return str(v.x)


def printed(v):
    t = number_text(v)
    return ('' if t.startswith('-') else ' ') + t + ' '


# ---------------------------------------------------------------------------------------------
# Values at and around the kinds' edges, and how a program writes them.

def float_literal(q, single):
    """A literal the compiler reads as exactly q (a DOUBLE literal, which a SINGLE place takes
    whole when q is a SINGLE value)."""
    t = repr(float(q))
    if 'e' in t:
        m, e = t.split('e')
        return m + 'D' + e
    return t + '#'


def edge_values(kind, rng):
    if kind.cls in 'su':
        lo, hi = kind.lo, kind.hi
        picks = [lo, lo + 1, hi, hi - 1, 0, 1, -1, 2, 3, 7, 10, -10, 100, -7]
        picks += [2**31 - 1, -2**31, 2**31, 2**32 - 1, 2**32, 2**15, -2**15 - 1, 2**15 - 1, 2**16, 255, 256, -129]
        picks += [2**63 - 1, 2**63, -2**63, 3037000499, 3037000500, 4294967296, 65535, 65536, 2**53 + 1]
        picks += [rng.randint(lo, hi), rng.randint(-1000, 1000)]
        return [p for p in picks if lo <= p <= hi]
    if kind.cls == 'c':
        m = 2**63 - 1
        return [m, -m, m - 1, -m + 1, 10000, -10000, 25000, -25000, 15000, 5000, 1, -1, 0, 35000,
                9223372036854770000, 20000, rng.randint(-m, m), rng.randint(-10**8, 10**8),
                2**31 * 10000, 32767 * 10000, 32768 * 10000]
    fl = [Fraction(x) for x in (0.5, 1.5, 2.5, -2.5, 3.5, 0.1, -0.1, 1, 0, -1, 100, 1e10, 2.0**31, 2.0**31 - 1,
                                -2.0**31, 2.0**15, 32767.5, -32768.5, 2.0**63, -2.0**63, 2.0**64, 9.2233720368547748e18,
                                1.8446744073709550e19, 2.0**53, 2.0**24, 16777217.0, 922337203685477.5,
                                922337203685478.0, -922337203685477.6, 1e-5, 0.00005, 0.00015, 1.0000001)]
    if kind.cls == 'f':
        fl += [FLT_MAX, -FLT_MAX, Fraction(3e38), Fraction(1e38), Fraction(2.0**-149), Fraction(2.0**-126),
               Fraction(2.0**127), Fraction(1.7e38), Fraction(rng.uniform(-1e6, 1e6))]
        return sorted({sng(x) for x in fl if sng(x) is not None}, key=float)
    fl += [DBL_MAX, -DBL_MAX, Fraction(1e308), Fraction(1.7e308), Fraction(2.0**1023), Fraction(1e300),
           Fraction(3.5e38), Fraction(3.4028235677973366e38), Fraction(2.0**-1074), Fraction(9007199254740993),
           Fraction(2.0**63 - 1024), Fraction(rng.uniform(-1e15, 1e15))]
    return sorted({dbl(x) for x in fl if dbl(x) is not None}, key=float)


def literal(kind, x):
    """BASIC text of a value of kind (x exact), as an operand or an assignment's value."""
    if kind.cls in 'fd':
        return float_literal(x, kind.cls == 'f')
    if kind.cls == 'c':
        if x == -2**63:
            return '(-922337203685477.5807@ - .0001@)'
        m = abs(x)
        t = '%d.%04d@' % divmod(m, 10000)
        return ('-' if x < 0 else '') + t
    if kind.key == 'INT':
        return str(x)
    if kind.key == 'I64' and x == -2**63:
        return '-9223372036854775808'
    if x < 0:
        return '-' + str(-x) + kind.suffix
    return str(x) + kind.suffix


# ---------------------------------------------------------------------------------------------
# Cases. Each gives its BASIC lines and the lines it must print.

class Case:
    def __init__(self):
        self.lines, self.out, self.data, self.file_items = [], [], [], []


def expr_line(tag, fn):
    """The line of PRINT "tag:"; expression: the value, or the handler's text after the tag."""
    try:
        return '%s:%s' % (tag, printed(fn()))
    except Overflow as e:
        return '%s:E%s' % (tag, printed(Val(K['INT'], e.number)))


def store_lines(tag, fn, old):
    """The lines of PRINT "tag:"; then a store, then PRINT of its target: the new value, or the
    handler's text after the tag and the old value on a line of its own."""
    try:
        return ['%s:%s' % (tag, printed(fn()))]
    except Overflow as e:
        return ['%s:E%s' % (tag, printed(Val(K['INT'], e.number))), printed(old)]


def run_stmt(out, fn):
    """Runs fn; an error it raises prints the handler's line."""
    try:
        return fn()
    except Overflow as e:
        out.append('E' + printed(Val(K['INT'], e.number)))
        return None


def var(name, kind):
    return name + kind.suffix


def pick_kind(rng):
    return rng.choice(list(K.values()))


def pick_value(rng, kind):
    return rng.choice(edge_values(kind, rng))


def set_var(case, name, kind, x):
    case.lines.append('%s = %s' % (var(name, kind), literal(kind, x)))
    return kind_value(kind, x)


def literal_operand(kind, x):
    """A literal whose kind the model knows (None when the literal would take another kind)."""
    if kind.cls not in 'suc' or (kind.key == 'I64' and x == -2**63) or (kind.wraps and x < 0):
        return None
    text = literal(kind, x)
    return '(' + text + ')' if x < 0 else text


def operand(case, rng, name):
    kind = pick_kind(rng)
    x = pick_value(rng, kind)
    text = literal_operand(kind, x) if rng.random() < 0.25 else None
    if text:
        return text, kind_value(kind, x)
    v = set_var(case, name, kind, x)
    return var(name, kind), v


OPS = ['+', '-', '*', '/', '\\', 'MOD', '=', '<', '>=', '<>', 'AND', 'OR', 'XOR', '^']
FUNCS = ['CINT', 'CLNG', 'CSNG', 'CDBL', 'CCUR', 'ABS', 'SGN', 'INT', 'FIX']
POWERS = [0, 1, 2, 3, -1, -2, 10, 62, 63, 64, 127, 128, 1023, 1024]


def exact_power(a, y):
    """Whether a ^ y is a DOUBLE exactly or far beyond DOUBLE (the platform's pow need not round
    as this model does otherwise)."""
    x = a.exact()
    if x == 0 and y < 0:
        return True
    p = x ** y
    d = dbl(p)
    return d is None or d == p


def case_binary(case, rng, tag):
    a = operand(case, rng, 'a')
    op = rng.choice(OPS)
    if op == '^':
        y = rng.choice(POWERS)
        b = ('(%d)' % y if y < 0 else str(y), Val(K['INT'], y))
        if not exact_power(a[1], y):
            return False
    else:
        b = operand(case, rng, 'b')
    case.lines.append('PRINT "%s:"; %s %s %s' % (tag, a[0], op, b[0]))
    case.out.append(expr_line(tag, lambda: binary(op, a[1], b[1])))
    return True


def case_unary(case, rng, tag):
    a = operand(case, rng, 'a')
    if rng.random() < 0.5:
        name = rng.choice(FUNCS)
        case.lines.append('PRINT "%s:"; %s(%s)' % (tag, name, a[0]))
        case.out.append(expr_line(tag, lambda: function(name, a[1])))
    else:
        op = rng.choice(['-', 'NOT '])
        case.lines.append('PRINT "%s:"; %s%s' % (tag, op, a[0]))
        case.out.append(expr_line(tag, lambda: unary(op.strip(), a[1])))
    return True


def old_value(kind):
    return 7 if kind.cls in 'su' else (70000 if kind.cls == 'c' else Fraction(7))


def case_store(case, rng, tag):
    target = pick_kind(rng)
    t = var('t', target)
    case.lines.append('%s = %s' % (t, literal(target, old_value(target))))
    cur = Val(target, old_value(target))
    a = operand(case, rng, 'a')
    choice = rng.random()
    if choice < 0.45:
        text, fn = a[0], (lambda: a[1])
    elif choice < 0.6:
        text, fn = '-' + a[0], (lambda: unary('-', a[1]))
    else:
        b = operand(case, rng, 'b')
        op = rng.choice(['+', '-', '*', '\\'])
        text, fn = '%s %s %s' % (a[0], op, b[0]), (lambda: binary(op, a[1], b[1]))
    case.lines += ['PRINT "%s:";' % tag, '%s = %s' % (t, text), 'PRINT %s' % t]
    case.out += store_lines(tag, lambda: store(fn(), target), cur)
    return True


def case_convert_arg(case, rng, tag):
    """A SUB's parameter of one kind given a value of another: as an expression (a copy), or BYVAL."""
    target = pick_kind(rng)
    a = operand(case, rng, 'a')
    byval = rng.random() < 0.5
    name = ('q' if byval else 'p') + target.key
    case.procs.add((name, target, byval))
    case.lines.append('PRINT "%s:";' % tag)
    case.lines.append('%s %s' % (name, a[0]) if byval else '%s (%s)' % (name, a[0]))
    case.out.append(expr_line(tag, lambda: store(a[1], target)))
    return True


def whole_step(v, kind):
    """FOR's step for a whole-number counter: the counter's range; for an unsigned counter a
    signed number one bit wider, a signed 64-bit one for the unsigned 64-bit counter."""
    if v.kind.cls in 'fd':
        n = half_even(v.x)
    elif v.kind.cls == 'c':
        n = trunc(Fraction(v.x, 10000))
    else:
        n = v.x
    lo, hi = kind.lo, kind.hi
    if kind is U64:
        lo, hi = -2**63, 2**63 - 1
    elif kind.unsigned:
        lo, hi = -2**kind.width, 2**kind.width - 1
    if not lo <= n <= hi:
        raise Overflow()
    return Val(kind, n)


def for_literal_direction(text):
    """The direction a STEP written as a (negated) number gives while compiling; None: at run time."""
    t = text.strip()
    neg = t.startswith('-')
    body = t[1:] if neg else t
    if not body or body.endswith('@') or not (body[0].isdigit() or body[0] == '.'):
        return None
    value = float(body.rstrip('!#%&~').replace('D', 'e'))
    if neg:
        return 'down' if value > 0 else 'up'
    return 'down' if value < 0 else 'up'


def for_operands(rng, kind):
    edge = pick_value(rng, kind)
    if kind.cls in 'su':
        steps = [1, -1, 2, -2] if kind is U64 else [1, -1, 2, -2, 3, 0, 1000, -(2**31)]
        step = rng.choice(steps)
        limit = edge + rng.choice([0, 1, 2, 3, -1, -2]) * (step or 1)
        limit_kind = kind if kind.lo <= limit <= kind.hi else (U64 if limit >= 2**63 else S64)
        if not limit_kind.lo <= limit <= limit_kind.hi:
            return None
        step_kind = rng.choice([K['INT'], K['LNG'], S64])
        if not step_kind.lo <= step <= step_kind.hi:
            step_kind = S64
        return [(edge, kind), (limit, limit_kind), (step, step_kind)]
    if kind.cls == 'c':
        step = rng.choice([10000, -10000, 20000, 1, 5000])
        limit = edge + rng.choice([0, 1, 2, -1]) * step
        if not -2**63 <= limit < 2**63:
            limit = edge
        return [(edge, kind), (limit, kind), (step, kind)]
    step = rng.choice([Fraction(1), Fraction(-1), Fraction(1, 2), edge or Fraction(1)])
    limit = (sng if kind.cls == 'f' else dbl)(edge + 2 * step)
    return [(edge, kind), (edge if limit is None else limit, kind), (step, kind)]


def case_for(case, rng, tag):
    kind = pick_kind(rng)
    ops = for_operands(rng, kind)
    if not ops:
        return False
    c = var('v', kind)
    case.lines.append('%s = %s' % (c, literal(kind, old_value(kind))))
    counter = Val(kind, old_value(kind))
    texts, vals = [], []
    for name, (x, k) in zip(('fa', 'fb', 'fc'), ops):
        text = literal_operand(k, x) if rng.random() < 0.5 else None
        if not text:
            case.lines.append('%s = %s' % (var(name, k), literal(k, x)))
            text = var(name, k)
        texts.append(text)
        vals.append(kind_value(k, x))
    case.lines += ['PRINT "%s:"' % tag, 'c% = 0', 'FOR %s = %s TO %s STEP %s' % (c, texts[0], texts[1], texts[2]),
                   'PRINT %s' % c, 'c% = c% + 1: IF c% >= 3 THEN EXIT FOR', 'NEXT', 'PRINT "/"; %s' % c]
    out = case.out
    out.append('%s:' % tag)
    direction = for_literal_direction(texts[2])
    start = run_stmt(out, lambda: store(vals[0], kind, checked=True))
    limit = step = None
    if start is not None:
        counter = start
        limit = run_stmt(out, lambda: store(vals[1], kind, checked=True))
    if limit is not None:
        step = run_stmt(out, lambda: whole_step(vals[2], kind) if kind.cls in 'su' else store(vals[2], kind, True))
    if step is not None:
        down = direction == 'down' if direction else step.x < 0
        passes = 0
        while (counter.x >= limit.x) if down else (counter.x <= limit.x):
            out.append(printed(counter))
            passes += 1
            if passes >= 3:
                break
            if kind.cls in 'fd':
                nxt = run_stmt(out, lambda: float_result(kind, counter.x + step.x))
            else:
                nxt = run_stmt(out, lambda: Val(kind, counter.x + step.x) if kind.lo <= counter.x + step.x <= kind.hi
                               else (_ for _ in ()).throw(Overflow()))
            if nxt is None:
                break
            counter = nxt
    out.append('/' + printed(counter))
    return True


def case_read(case, rng, tag, via_file):
    kind = pick_kind(rng)
    t = var('t', kind)
    text, value = rng.choice(text_items() + RADIX_ITEMS)
    case.lines.append('%s = %s' % (t, literal(kind, old_value(kind))))
    case.lines.append('PRINT "%s:";' % tag)
    if via_file:
        case.file_items.append(text)
        case.lines.append('INPUT #1, %s' % t)
    else:
        case.lines += ['READ %s' % t, 'DATA %s' % text]
    case.lines.append('PRINT %s' % t)
    case.out += store_lines(tag, lambda: text_value(value, kind), Val(kind, old_value(kind)))
    return True


def text_value(value, kind):
    """A DATA item's or INPUT #'s number stored in a place of kind: its exact value rounded once."""
    if value is None:
        raise Overflow()
    if kind.cls in 'fd':
        return float_result(kind, Fraction(value))
    if kind.cls == 'c':
        count = half_even(Fraction(value) * 10000)
        if not -2**63 <= count < 2**63:
            raise Overflow()
        return Val(kind, count)
    n = value if isinstance(value, int) else half_even(value)
    if not -2**63 <= n < 2**64:
        raise Overflow()
    return store(Val(S64 if n < 2**63 else U64, n), kind)


def text_items():
    items = []
    for n in [2**63 - 1, 2**63, -2**63, -2**63 - 1, 2**64 - 1, 2**64, 2**31 - 1, 2**31, -2**31 - 1, 32767, 32768,
              -32769, 255, 256, -128, 65535, 65536, 4294967295, 4294967296, 0, -1, 922337203685477, 922337203685478]:
        items.append((str(n), n))
    for t in ['2.5', '3.5', '-2.5', '32767.5', '-32768.5', '9223372036854775807.5', '1E+19', '1.8446744073709551615E+19',
              '922337203685477.5807', '922337203685477.5808', '-922337203685477.5808', '-922337203685477.5809',
              '0.00005', '0.00015', '3.4028235E+38', '3.4028236E+38', '3.40282356779733661637539395458142568448E+38',
              '3.4028235677973366E+38', '1.7976931348623157D+308', '1.7976931348623159D+308', '1D+308', '1E-45',
              '.1', '16777217', '1.5', '2147483647.5', '-2147483648.5', '4294967295.5', '1.0000000596046448']:
        items.append((t, Fraction(Decimal(t.replace('D', 'E')))))
    return items


# &H and &O text as VAL reads it (16, 32 or 64 bits by its digits); None: beyond 64 bits, Overflow.
RADIX_ITEMS = [('&H7FFFFFFFFFFFFFFF', 2**63 - 1), ('&HFFFF', -1), ('&H8000', -32768), ('&HFFFFFFFF', -1),
               ('&H80000000', -2**31), ('&H100000000', 2**32), ('&HFFFFFFFFFFFFFFFF', -1), ('&H8000000000000000', -2**63),
               ('&H10000000000000000', None), ('&H1FFFFFFFFFFFFFFFF', None), ('&H00000000000000000001', 1),
               ('&O1777777777777777777777', -1), ('&O2000000000000000000000', None), ('&O177777', -1)]


def case_val(case, rng, tag):
    kind = pick_kind(rng)
    t = var('t', kind)
    text, value = rng.choice(text_items() + RADIX_ITEMS)
    case.lines.append('%s = %s' % (t, literal(kind, old_value(kind))))
    case.lines += ['PRINT "%s:";' % tag, '%s = VAL("%s")' % (t, text), 'PRINT %s' % t]

    def val():
        # VAL is a DOUBLE; straight into a 64-bit place its whole digits are read exactly.
        if value is None:
            raise Overflow()
        if kind.key in ('I64', 'U64') and isinstance(value, int):
            if not -2**63 <= value < 2**64:
                raise Overflow()
            return store(Val(S64 if value < 2**63 else U64, value), kind)
        d = dbl(value)
        if d is None:
            raise Overflow()
        return store(Val(K['DBL'], d), kind)

    case.out += store_lines(tag, val, Val(kind, old_value(kind)))
    return True


def case_chain(case, rng, tag):
    """Two operations in a row, so that results meet operations (a product of products, say)."""
    a, b, c = operand(case, rng, 'a'), operand(case, rng, 'b'), operand(case, rng, 'c')
    op1, op2 = rng.choice(['+', '-', '*', '\\', 'MOD']), rng.choice(['+', '-', '*', '/', '\\'])
    negate = rng.random() < 0.2
    text = '(%s %s %s) %s %s' % (a[0], op1, b[0], op2, c[0])
    case.lines.append('PRINT "%s:"; %s%s' % (tag, '-' if negate else '', '(' + text + ')' if negate else text))

    def value():
        v = binary(op2, binary(op1, a[1], b[1]), c[1])
        return unary('-', v) if negate else v
    case.out.append(expr_line(tag, value))
    return True


def place_store(case, tag, place, target, text, value):
    """The lines of a store of text (value() its value) into place, of kind target, that first
    holds the old value: the new value printed, or the handler's text and the old value."""
    case.lines += ['%s = %s' % (place, literal(target, old_value(target))), 'PRINT "%s:";' % tag,
                   '%s = %s' % (place, text), 'PRINT %s' % place]
    case.out += store_lines(tag, value, Val(target, old_value(target)))
    return True


def case_element(case, rng, tag):
    """A store into an array element: the same conversion as into a variable."""
    target = pick_kind(rng)
    case.arrays.add(target)
    a = operand(case, rng, 'a')
    return place_store(case, tag, var('e', target) + '(1)', target, a[0], lambda: store(a[1], target))


def case_field(case, rng, tag):
    """A store into a record's field: the same conversion as into a variable."""
    target = pick_kind(rng)
    case.record = True
    a = operand(case, rng, 'a')
    return place_store(case, tag, 'mr.f' + target.key, target, a[0], lambda: store(a[1], target))


def passed_value(case, rng, tag, target, kind, form):
    """A variable of kind given to a procedure: to its parameter of kind target (form
    'argument', a converted copy), or to a FUNCTION of kind target whose result it becomes
    (form 'result', the result being a place too)."""
    v = set_var(case, 'a', kind, pick_value(rng, kind))
    if form == 'result':
        name = 'r%s%s' % (target.key, kind.key)
        case.results.add((name, target, kind))
        call = 'PRINT %s%s(%s)' % (name, target.suffix, var('a', kind))
    else:
        name = 'p' + target.key
        case.procs.add((name, target, False))
        call = '%s %s' % (name, var('a', kind))
    case.lines += ['PRINT "%s:";' % tag, call]
    case.out.append(expr_line(tag, lambda: store(v, target)))
    return True


def case_result(case, rng, tag):
    """A FUNCTION's result given its parameter, of another kind."""
    target, kind = pick_kind(rng), pick_kind(rng)
    return kind is not target and passed_value(case, rng, tag, target, kind, 'result')


# Kinds of one width and the other signedness.
SAME_WIDTH = [('INT', 'UIN'), ('LNG', 'ULN'), ('I64', 'U64'), ('BYT', 'UBY'),
              ('UIN', 'INT'), ('ULN', 'LNG'), ('U64', 'I64'), ('UBY', 'BYT')]


def case_same_width(case, rng, tag):
    """A value into the kind of its width and the other signedness, where a bit pattern would
    fit: a number the place holds or Overflow (the narrow extension kinds wrap), through every
    kind of place."""
    t, k = rng.choice(SAME_WIDTH)
    target, kind = K[t], K[k]
    form = rng.choice(['let', 'element', 'field', 'result', 'argument'])
    if form in ('result', 'argument'):
        return passed_value(case, rng, tag, target, kind, form)
    v = set_var(case, 'a', kind, pick_value(rng, kind))
    if form == 'element':
        case.arrays.add(target)
    case.record = case.record or form == 'field'
    place = {'let': var('t', target), 'element': var('e', target) + '(1)', 'field': 'mr.f' + target.key}[form]
    return place_store(case, tag, place, target, var('a', kind), lambda: store(v, target))


def case_byref(case, rng, tag):
    """A variable passed to a parameter of another kind: a converted copy."""
    target, kind = pick_kind(rng), pick_kind(rng)
    return kind is not target and passed_value(case, rng, tag, target, kind, 'argument')


def case_input(case, rng, tag):
    """INPUT from the keyboard: a reply the target's kind cannot hold is asked again."""
    kind = pick_kind(rng)
    t = var('t', kind)
    text, value = rng.choice(text_items())
    case.lines += ['%s = %s' % (t, literal(kind, old_value(kind))), 'PRINT "%s:";' % tag, 'INPUT "", %s' % t,
                   'PRINT %s' % t]
    try:
        new = text_value(value, kind)
        case.replies.append(text)
        case.out.append('%s:%s' % (tag, printed(new)))
    except Overflow:
        case.replies += [text, '3']
        case.out += ['%s:' % tag, 'Redo from start', printed(store(Val(K['INT'], 3), kind))]
    return True


# ---------------------------------------------------------------------------------------------
# The underscore number functions. The bit functions take their operand as a whole number (a
# float rounded halves to even, Overflow beyond 64 signed bits; CURRENCY cut toward zero) and
# read it at the width of its kind, whatever form it was written in.

WIDTHS = {'INT': 16, 'LNG': 32, 'I64': 64, 'U64': 64, 'BYT': 8, 'UBY': 8, 'UIN': 16, 'ULN': 32}
UNSIGNED_KINDS = ('UBY', 'UIN', 'ULN', 'U64')


def bits_width(kind):
    """The width a kind's values are read in: a float's or CURRENCY's as LONG's."""
    return WIDTHS.get(kind.key, 32)


def holding_width(n, width):
    """The width n is read in: its kind's when n is one of its numbers or has its bit pattern,
    else the narrowest of 32 or 64 bits that holds it."""
    if width >= 64:
        return 64
    if -2**(width - 1) <= n < 2**width:
        return width
    return 32 if width < 32 and -2**31 <= n < 2**32 else 64


def signed64(p):
    return p - 2**64 if p >= 2**63 else p


def to_double(v):
    return to_class(v, 'd')


def double_result(q):
    r = dbl(q)
    if r is None:
        raise Overflow()
    return Val(K['DBL'], r)


PI = Fraction(3.141592653589793)
HALF_PI = Fraction(1.5707963267948966)


def ext_function(name, kind, v, arg):
    """The value of name(v, arg) for an operand v read as of kind `kind`: a Val, or the text of
    _BIN$. arg: the second operand (a count, a bit number, or a Val)."""
    if name in ('_MIN', '_MAX'):
        if v.kind.cls in 'su' and arg.kind.cls in 'su':
            x = (min if name == '_MIN' else max)(v.x, arg.x)
            return Val(U64 if x >= 2**63 else S64, x)
        a, b = to_double(v), to_double(arg)
        return Val(K['DBL'], (min if name == '_MIN' else max)(a, b) if a != b else a)
    if name == '_CEIL':
        d = to_double(v)
        return Val(K['DBL'], Fraction(-((-d.numerator) // d.denominator)))
    if name == '_ROUND':
        n = half_even(to_double(v))
        if not -2**31 <= n < 2**31:
            raise Overflow()
        return Val(K['LNG'], n)
    if name in ('_D2R', '_R2D', '_PI'):
        factor = {'_D2R': Fraction(0.017453292519943295), '_R2D': Fraction(57.29577951308232), '_PI': PI}[name]
        return double_result(to_double(v) * factor)
    if name in ('_ACOS', '_ASIN'):
        d = to_double(v)
        if not -1 <= d <= 1:
            raise Overflow(5)
        if name == '_ACOS':
            return Val(K['DBL'], {1: Fraction(0), 0: HALF_PI, -1: PI}[d])
        return Val(K['DBL'], {1: HALF_PI, 0: Fraction(0), -1: -HALF_PI}[d])
    if name == '_HYPOT':
        q = to_double(v) ** 2 + to_double(arg) ** 2
        root = Fraction(isqrt(q.numerator), isqrt(q.denominator))
        assert root * root == q
        return double_result(root)
    if name == '_ATAN2':
        y, x = to_double(v), to_double(arg)
        if y == 0:
            return Val(K['DBL'], PI if x < 0 else Fraction(0))
        return Val(K['DBL'], HALF_PI if y > 0 else -HALF_PI)
    n = whole_operand(v, 2**63)
    unsigned64 = kind is U64
    p = n % 2**64
    if name == '_BIN$':
        if n >= 0:
            return format(n, 'b')
        return format(n % 2**holding_width(n, bits_width(kind)), 'b')
    if name == '_READBIT':
        return Val(K['INT'], -1 if 0 <= arg < 64 and (p >> arg) & 1 else 0)
    if name in ('_ROL', '_ROR'):
        w = bits_width(kind)
        e = holding_width(n, w)
        bits = p % 2**e
        c = (arg if name == '_ROL' else -arg) % e
        bits = ((bits << c) | (bits >> (e - c))) % 2**e
        if e == w and kind.key in UNSIGNED_KINDS:
            return Val(U64 if unsigned64 else S64, bits)
        return Val(S64, bits - 2**e if bits >= 2**(e - 1) else bits)
    if name == '_SHL':
        r = p if arg <= 0 else (p << arg) % 2**64
    elif name == '_SHR':
        if arg <= 0:
            r = p
        elif unsigned64:
            r = p >> arg
        else:
            r = (n >> arg) % 2**64
    else:
        mask = 1 << arg if 0 <= arg < 64 else 0
        r = {'_SETBIT': p | mask, '_RESETBIT': p & ~mask, '_TOGGLEBIT': p ^ mask}[name]
    return Val(U64, r) if unsigned64 else Val(S64, signed64(r))


COUNTS = [0, 1, 2, 3, 7, 8, 15, 16, 31, 32, 33, 63, 64, 65, 100, -1, -3]
BIT_NUMBERS = [0, 1, 3, 7, 8, 15, 16, 31, 32, 62, 63, 64, -1]
# Operands whose results are exact for any library: Pythagorean pairs, axes, the unit circle.
HYPOT_PAIRS = [(3, 4), (5, 12), (8, 15), (0, 7), (-3, -4), (0, 0), (6, -8)]
ATAN2_PAIRS = [(0, 1), (0, -1), (0, 0), (1, 0), (-1, 0), (5, 0), (-7, 0)]
UNIT_POINTS = [1, 0, -1, 2, -2]
BIT_FUNCTIONS = ['_BIN$', '_ROL', '_ROR', '_SHL', '_SHR', '_SETBIT', '_RESETBIT', '_TOGGLEBIT', '_READBIT']
WIDTH_FUNCTIONS = ['_BIN$', '_ROL', '_ROR']  # these read the operand at its kind's width
EXT_FUNCTIONS = ['_BIN$', '_ROL', '_ROR', '_SHL', '_SHR', '_SETBIT', '_RESETBIT', '_TOGGLEBIT', '_READBIT', '_MIN',
                 '_MAX', '_CEIL', '_ROUND', '_D2R', '_R2D', '_PI', '_HYPOT', '_ATAN2', '_ACOS', '_ASIN']


CONSTANTS = itertools.count(1)
# The other spellings of the 64-bit kinds: _OFFSET and _UNSIGNED _OFFSET.
OFFSET_SUFFIXES = {'I64': '%&', 'U64': '~%&'}


def written_operand(case, rng, kind, x, name, same=False, const=False):
    """The operand written as a variable, an expression of its kind, an array element, a record's
    field, a field of an element of an array of records or a CONST of the kind: its text and value
    (a function that raises Overflow when working out the expression does). `same`: an expression
    keeps the value. `const`: a CONST."""
    form = 'const' if const else rng.choice(['var', 'expr', 'element', 'field', 'record element', 'const'])
    if form == 'const':
        suffix = OFFSET_SUFFIXES[kind.key] if kind.key in OFFSET_SUFFIXES and rng.random() < 0.5 else kind.suffix
        named = 'k%d%s' % (next(CONSTANTS), suffix)
        case.lines.append('CONST %s = %s' % (named, literal(kind, x)))
        v = Val(kind, x)
        return named, (lambda: v)
    if form in ('var', 'expr'):
        place = var(name, kind)
    elif form == 'element':
        case.arrays.add(kind)
        place = var('e', kind) + '(1)'
    elif form == 'field':
        case.record = True
        place = 'mr.f' + kind.key
    else:
        case.record = case.record_array = True
        place = 'mra(1).f' + kind.key
    case.lines.append('%s = %s' % (place, literal(kind, x)))
    v = Val(kind, x)
    if form != 'expr':
        return place, (lambda: v)
    op, m = ('+', 0) if same else rng.choice([('+', 0), ('*', 2), ('-', 1)])
    return '(%s %s %d)' % (place, op, m), (lambda: binary(op, v, Val(K['INT'], m)))


def exact_value(rng, kind, numbers):
    """One of numbers that kind holds exactly, or None."""
    fits = [x for x in numbers if (kind.cls not in 'su' or kind.lo <= x <= kind.hi)]
    if not fits:
        return None
    x = rng.choice(fits)
    return x * 10000 if kind.cls == 'c' else (Fraction(x) if kind.cls in 'fd' else x)


def case_ext(case, rng, tag, const_bits=False):
    """An extension function of an operand of a random kind and form; `const_bits`: a bit function
    of a CONST."""
    name = rng.choice(WIDTH_FUNCTIONS * 2 + BIT_FUNCTIONS if const_bits else EXT_FUNCTIONS)
    kind = pick_kind(rng)
    second, second_text = None, None
    if name in ('_HYPOT', '_ATAN2'):
        pair = rng.choice(HYPOT_PAIRS if name == '_HYPOT' else ATAN2_PAIRS)
        kind2 = pick_kind(rng)
        x, y = exact_value(rng, kind, [pair[0]]), exact_value(rng, kind2, [pair[1]])
        if x is None or y is None:
            return False
        second_text, second_fn = written_operand(case, rng, kind2, y, 'b', True)
    elif name in ('_ACOS', '_ASIN'):
        x = exact_value(rng, kind, UNIT_POINTS)
        if x is None:
            return False
    else:
        x = pick_value(rng, kind)
    text, value = written_operand(case, rng, kind, x, 'a', name in ('_HYPOT', '_ATAN2', '_ACOS', '_ASIN'),
                                  const_bits)
    args = text
    if name in ('_MIN', '_MAX'):
        b = operand(case, rng, 'b')
        args += ', ' + b[0]
        second_fn = lambda: b[1]
    elif name in ('_ROL', '_ROR', '_SHL', '_SHR'):
        count = rng.choice(COUNTS)
        args += ', %s' % (count if count >= 0 else '(%d)' % count)
        second_fn = lambda: count
    elif name in ('_SETBIT', '_RESETBIT', '_TOGGLEBIT', '_READBIT'):
        bit = rng.choice(BIT_NUMBERS)
        args += ', %s' % (bit if bit >= 0 else '(%d)' % bit)
        second_fn = lambda: bit
    elif second_text:
        args += ', ' + second_text
    else:
        second_fn = lambda: None
    call = '%s(%s)' % (name, args)

    def result():
        v = value()
        return ext_function(name, kind, v, second_fn())
    if name == '_BIN$':
        case.lines.append('PRINT "%s:"; %s' % (tag, call))
        try:
            case.out.append('%s:%s' % (tag, result()))
        except Overflow as e:
            case.out.append('%s:E%s' % (tag, printed(Val(K['INT'], e.number))))
        return True
    if rng.random() < 0.3 and kind.cls in 'su':
        # Stored into a variable of the operand's kind: the result's kind decides what fits.
        t = var('t', kind)
        case.lines += ['%s = %s' % (t, literal(kind, old_value(kind))), 'PRINT "%s:";' % tag, '%s = %s' % (t, call),
                       'PRINT %s' % t]
        case.out += store_lines(tag, lambda: store(result(), kind), Val(kind, old_value(kind)))
        return True
    case.lines.append('PRINT "%s:"; %s' % (tag, call))
    case.out.append(expr_line(tag, result))
    return True


KINDS_OF_CASE = [(case_binary, 6), (case_unary, 3), (case_store, 4), (case_for, 3), (case_convert_arg, 2),
                 (lambda c, r, t: case_read(c, r, t, False), 1), (lambda c, r, t: case_read(c, r, t, True), 1),
                 (case_val, 2), (case_chain, 3), (case_element, 1), (case_field, 1), (case_result, 1),
                 (case_same_width, 2), (case_byref, 1), (case_input, 1), (case_ext, 4),
                 (lambda c, r, t: case_ext(c, r, t, True), 2)]


def make_case(rng, tag):
    makers = [m for m, w in KINDS_OF_CASE for _ in range(w)]
    while True:
        case = Case()
        case.procs, case.arrays, case.replies, case.results, case.record = set(), set(), [], set(), False
        case.record_array = False
        if rng.choice(makers)(case, rng, tag):
            return case


def program(cases):
    lines = []
    if any(c.record for c in cases):
        lines.append('TYPE ModelRec')
        lines += ['f%s AS %s' % (k.key, k.type_name) for k in K.values()]
        lines += ['END TYPE', 'DIM mr AS ModelRec']
        if any(c.record_array for c in cases):
            lines.append('DIM mra(2) AS ModelRec')
    lines.append('ON ERROR GOTO handler')
    for kind in sorted({k for c in cases for k in c.arrays}, key=lambda k: k.key):
        lines.append('DIM %s(2) AS %s' % (var('e', kind), kind.type_name))
    items = [t for c in cases for t in c.file_items]
    if items:
        lines.append('OPEN "model.txt" FOR OUTPUT AS #1')
        lines += ['PRINT #1, "%s"' % t for t in items]
        lines.append('CLOSE #1')
        lines.append('OPEN "model.txt" FOR INPUT AS #1')
    for c in cases:
        lines += c.lines
    lines += ['END', 'handler:', 'PRINT "E"; ERR', 'RESUME NEXT']
    procs = sorted({p for c in cases for p in c.procs}, key=lambda p: p[0])
    for name, kind, byval in procs:
        lines += ['SUB %s (%sx AS %s)' % (name, 'BYVAL ' if byval else '', kind.type_name), 'PRINT x', 'END SUB']
    for name, target, kind in sorted({r for c in cases for r in c.results}, key=lambda r: r[0]):
        result = name + target.suffix
        lines += ['FUNCTION %s (x AS %s)' % (result, kind.type_name),
                  '%s = %s' % (result, literal(target, old_value(target))), '%s = x' % result, 'END FUNCTION']
    expected = [line for c in cases for line in c.out]
    replies = ''.join(r + '\r\n' for c in cases for r in c.replies)
    return '\r\n'.join(lines) + '\r\n', ''.join(line + '\r\n' for line in expected), replies


def tagged_chunks(output):
    """The output's lines by case: a case's lines start with one that starts with its tag."""
    chunks, tag = {}, ''
    lines = output.split('\r\n')
    if lines and lines[-1] == '':
        lines.pop()
    for line in lines:
        head = line.split(':')[0]
        if head.isdigit() and ':' in line:
            tag = head
        chunks.setdefault(tag, []).append(line)
    return chunks


def wine_host_fault(wine_run, err):
    """The line by which scripts/wine-host-fault (beside wine-run) finds that Wine failed around
    the program, or ''."""
    if not err:
        return ''
    fault = os.path.join(os.path.dirname(wine_run), 'wine-host-fault')
    ran = subprocess.run([fault, '/dev/stdin'], input=err.encode('latin-1'), capture_output=True)
    return ran.stdout.decode('latin-1').strip() if ran.returncode == 0 else ''


def run_program(wine_run, work, exe, replies):
    """The program's output; a run that ended at once with no output at all (Wine, on a loaded
    machine, now and then fails to start a program), or that Wine itself failed around, is tried
    once more, as run-program does."""
    got, code = '', 0
    for attempt in range(2):
        # Stopped only when stuck (scripts/run-limited), never for being slow on a loaded machine.
        limited = os.path.join(os.path.dirname(wine_run), 'run-limited')
        why_file = os.path.join(work, 'limit.txt')
        ran = subprocess.run([limited, '--why', why_file, os.environ.get('TSL6_RUN_SECONDS', '300'), wine_run, exe],
                             cwd=work, capture_output=True, input=replies.encode('latin-1'))
        got, code = ran.stdout.decode('latin-1'), ran.returncode
        stopped = ''
        if code in (124, 137):
            with open(why_file) as f:
                stopped = f.read().strip()
        if stopped:
            return got + '[stopped: %s]' % stopped
        err = ran.stderr.decode('latin-1')
        if err:
            got += '[stderr] ' + err
        fault = wine_host_fault(wine_run, err)
        if fault:
            why = 'Wine failed around the program: ' + fault
        elif got or code == 0:
            break
        else:
            why = 'ended at once with exit code %d and no output' % code
        log = os.environ.get('TSL6_RERUN_LOG')
        if log:
            with open(log, 'a') as f:
                f.write('%s/%s: %s\n' % (work, exe, why))
    return got


def run(tsl6, work, seed, count):
    """Generates count cases from seed, compiles and runs them in batches; the number of cases
    whose output differs from the model's (each shown, up to TSL6_MODEL_SHOW of them)."""
    os.makedirs(work, exist_ok=True)
    rng = random.Random(seed)
    all_cases = [make_case(rng, str(i + 1)) for i in range(count)]
    wine_run = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'wine-run')
    show = int(os.environ.get('TSL6_MODEL_SHOW', '20'))
    failures = 0
    for start in range(0, count, BATCH):
        cases = all_cases[start:start + BATCH]
        source, expected, replies = program(cases)
        base = os.path.join(work, 'model%d' % (start // BATCH))
        with open(base + '.bas', 'w', newline='') as f:
            f.write(source)
        with open(base + '.expected', 'w', newline='') as f:
            f.write(expected)
        compiled = subprocess.run([tsl6, base + '.bas'], capture_output=True, text=True, errors='replace')
        if compiled.returncode != 0:
            print('%s.bas: compile failed\n%s%s' % (base, compiled.stdout[-3000:], compiled.stderr[-3000:]))
            failures += len(cases)
            continue
        chunks = tagged_chunks(run_program(wine_run, work, os.path.basename(base) + '.exe', replies))
        for c in cases:
            tag = c.out[0].split(':')[0]
            got = chunks.pop(tag, None)
            if got == c.out:
                continue
            failures += 1
            if failures <= show:
                print('--- case %s of %s.bas' % (tag, base))
                print('\n'.join(c.lines))
                print('expected:', ' | '.join(c.out))
                print('got:     ', ' | '.join(got) if got is not None else '(nothing)')
        if chunks:
            failures += 1
            print('%s: lines of no case: %s' % (base, ' | '.join(sum(chunks.values(), []))[:2000]))
    print('%d of %d cases disagree (seed %d)' % (failures, count, seed))
    return failures


def main():
    if len(sys.argv) == 4 and sys.argv[1] == 'gen':
        seed, count = int(sys.argv[2]), int(sys.argv[3])
        rng = random.Random(seed)
        cases = [make_case(rng, str(i + 1)) for i in range(count)]
        source, expected, replies = program(cases)
        sys.stdout.write(source)
        sys.stdout.write("' ---- input ----\r\n" + replies)
        sys.stdout.write("' ---- expected ----\r\n" + expected)
        return 0
    if len(sys.argv) == 6 and sys.argv[1] == 'run':
        tsl6, work, seed = sys.argv[2], sys.argv[3], int(sys.argv[4])
        count = int(os.environ.get('TSL6_MODEL_CASES', sys.argv[5]))
        return 1 if run(tsl6, work, seed, count) else 0
    print(__doc__)
    return 2


if __name__ == '__main__':
    sys.exit(main())
