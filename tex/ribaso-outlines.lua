-- ribaso-outlines.lua: the outline of a glyph of an OpenType (CFF) font as
-- PDF path operators, for ribaso.sty on LuaLaTeX.  Readings and marks drawn
-- as paths are ink that no PDF reader takes for text.
--
-- The charstrings come from luaotfload's glyph streams (Type 2 charstrings
-- with their subroutines inlined), which luaotfload reads once per font
-- and keeps in its cache.
local outlines = {}

local paths = {}          -- [font file][glyph index] = path in font units, or false

-- The path of one Type 2 charstring in font units ("x y m", "l", "c", "h")
-- and a box around all its points, or nil for an operator that has no place
-- in an inlined charstring.
local function charstring_path(s)
  local out, n = {}, 0
  local box = {math.huge, math.huge, -math.huge, -math.huge}
  local stack, top = {}, 0
  local x, y = 0, 0
  local stems, open, width_done = 0, false, false
  local function emit(...) n = n + 1; out[n] = table.concat({...}, " ") end
  local function extend(px, py)
    box[1], box[2] = math.min(box[1], px), math.min(box[2], py)
    box[3], box[4] = math.max(box[3], px), math.max(box[4], py)
  end
  local function close() if open then emit("h") end open = false end
  local function moveto(dx, dy) close(); x, y = x + dx, y + dy; extend(x, y); emit(x, y, "m"); open = true end
  local function lineto(dx, dy) x, y = x + dx, y + dy; extend(x, y); emit(x, y, "l") end
  local function curveto(dx1, dy1, dx2, dy2, dx3, dy3)
    local x1, y1 = x + dx1, y + dy1
    local x2, y2 = x1 + dx2, y1 + dy2
    x, y = x2 + dx3, y2 + dy3
    extend(x1, y1); extend(x2, y2); extend(x, y)
    emit(x1, y1, x2, y2, x, y, "c")
  end
  -- The first operator that clears the stack may carry the advance width
  -- first; `args` is how many arguments it takes without it (or its parity).
  local base = 1
  local function width(has_extra)
    if not width_done then
      width_done = true
      if has_extra then base = 2 end
    end
  end
  local function args() return top - base + 1 end
  local function arg(k) return stack[base + k - 1] end
  local function stem_hints()
    width(args() % 2 == 1)
    stems = stems + math.floor(args() / 2)
  end
  local function hv_curves(horizontal)
    local k, m = 1, args()
    while m - k + 1 >= 4 do
      local last = (m - k + 1 == 5) and arg(k + 4) or 0
      if horizontal then
        curveto(arg(k), 0, arg(k + 1), arg(k + 2), last, arg(k + 3))
      else
        curveto(0, arg(k), arg(k + 1), arg(k + 2), arg(k + 3), last)
      end
      horizontal = not horizontal
      k = k + 4
    end
  end
  local i, len = 1, #s
  while i <= len do
    local b = s:byte(i)
    if b >= 32 or b == 28 then
      local v
      if b <= 246 and b >= 32 then v = b - 139; i = i + 1
      elseif b <= 250 and b >= 247 then v = (b - 247) * 256 + s:byte(i + 1) + 108; i = i + 2
      elseif b <= 254 and b >= 251 then v = -(b - 251) * 256 - s:byte(i + 1) - 108; i = i + 2
      elseif b == 28 then
        v = s:byte(i + 1) * 256 + s:byte(i + 2); if v >= 32768 then v = v - 65536 end; i = i + 3
      else
        v = ((s:byte(i + 1) * 256 + s:byte(i + 2)) * 256 + s:byte(i + 3)) * 256 + s:byte(i + 4)
        if v >= 2147483648 then v = v - 4294967296 end
        v = v / 65536; i = i + 5
      end
      top = top + 1; stack[top] = v
    else
      i = i + 1
      if b == 1 or b == 3 or b == 18 or b == 23 then
        stem_hints()
      elseif b == 19 or b == 20 then
        stem_hints()
        i = i + math.floor((stems + 7) / 8)
      elseif b == 21 then
        width(args() > 2); moveto(arg(1), arg(2))
      elseif b == 22 then
        width(args() > 1); moveto(arg(1), 0)
      elseif b == 4 then
        width(args() > 1); moveto(0, arg(1))
      elseif b == 5 then
        for k = 1, args() - 1, 2 do lineto(arg(k), arg(k + 1)) end
      elseif b == 6 or b == 7 then
        local horizontal = b == 6
        for k = 1, args() do
          if horizontal then lineto(arg(k), 0) else lineto(0, arg(k)) end
          horizontal = not horizontal
        end
      elseif b == 8 then
        for k = 1, args() - 5, 6 do curveto(arg(k), arg(k + 1), arg(k + 2), arg(k + 3), arg(k + 4), arg(k + 5)) end
      elseif b == 24 then
        local m = args()
        for k = 1, m - 7, 6 do curveto(arg(k), arg(k + 1), arg(k + 2), arg(k + 3), arg(k + 4), arg(k + 5)) end
        lineto(arg(m - 1), arg(m))
      elseif b == 25 then
        local m = args()
        for k = 1, m - 6, 2 do lineto(arg(k), arg(k + 1)) end
        curveto(arg(m - 5), arg(m - 4), arg(m - 3), arg(m - 2), arg(m - 1), arg(m))
      elseif b == 26 or b == 27 then
        local m, k, first = args(), 1, 0
        if m % 2 == 1 then first = arg(1); k = 2 end
        while k + 3 <= m do
          if b == 26 then
            curveto(first, arg(k), arg(k + 1), arg(k + 2), 0, arg(k + 3))
          else
            curveto(arg(k), first, arg(k + 1), arg(k + 2), arg(k + 3), 0)
          end
          first = 0; k = k + 4
        end
      elseif b == 30 or b == 31 then
        hv_curves(b == 31)
      elseif b == 14 then
        width(args() == 1 or args() == 5)
        close()
        if n == 0 then return nil end
        return {path = table.concat(out, " "), box = box}
      elseif b == 12 then
        local e = s:byte(i); i = i + 1
        local a = {}
        for k = 1, args() do a[k] = arg(k) end
        if e == 35 then
          curveto(a[1], a[2], a[3], a[4], a[5], a[6]); curveto(a[7], a[8], a[9], a[10], a[11], a[12])
        elseif e == 34 then
          curveto(a[1], 0, a[2], a[3], a[4], 0); curveto(a[5], 0, a[6], -a[3], a[7], 0)
        elseif e == 36 then
          curveto(a[1], a[2], a[3], a[4], a[5], 0)
          curveto(a[6], 0, a[7], a[8], a[9], -(a[2] + a[4] + a[8]))
        elseif e == 37 then
          local dx = a[1] + a[3] + a[5] + a[7] + a[9]
          local dy = a[2] + a[4] + a[6] + a[8] + a[10]
          curveto(a[1], a[2], a[3], a[4], a[5], a[6])
          if math.abs(dx) > math.abs(dy) then
            curveto(a[7], a[8], a[9], a[10], a[11], -dy)
          else
            curveto(a[7], a[8], a[9], a[10], -dx, a[11])
          end
        else
          return nil
        end
      else
        return nil   -- subroutine calls and arithmetic: not in an inlined charstring
      end
      top, base = 0, 1
    end
  end
  return nil
end

-- The outline of glyph `index` of the font with this id ({path, box} in
-- font units) and the font's units per em, or nil where the font has no
-- CFF outlines or the glyph no ink.
function outlines.path(id, index)
  local f = fonts.hashes.identifiers[id]
  local file = f and f.properties and f.properties.filename
  if not file or not index or f.format ~= "opentype" or not fonts.hashes.streams then return nil end
  local known = paths[file]
  if not known then
    local data = fonts.hashes.streams[id]
    known = {streams = data and data.streams or {}, units = data and data.units or 1000}
    paths[file] = known
  end
  local path = known[index]
  if path == nil then
    local stream = known.streams[index]
    path = stream and stream ~= "" and charstring_path(stream) or false
    known[index] = path
  end
  return path or nil, known.units
end

return outlines
