-- ribaso-structure.lua: the structure tree of a sheet, for ribaso.sty on
-- LuaLaTeX.  Assistive tools read a tagged PDF by its structure: each
-- passage is one paragraph element whose /Alt is its reading text, so that
-- it is read aloud as the reading and not as the kanji in Chinese order;
-- every other line of the page is a paragraph of its own.  The text layer
-- stays as it is, so copying still gives the plain text.
--
-- Lines are marked, page by page as they are shipped out, as marked
-- content with an MCID; the elements, the parent tree and the root are
-- written when the PDF is finished.
local structure = {}

local HLIST, VLIST = node.id("hlist"), node.id("vlist")
local GLYPH, RULE, WHATSIT = node.id("glyph"), node.id("rule"), node.id("whatsit")
local LITERAL = node.subtype("pdf_literal")
local LINE = 1   -- subtype of an hlist made by the line breaker
local PAGE_MODE = 1   -- a literal that ends the text object, at no new origin

local passage_attr
local root, document, parent_tree
local elements = {}     -- in the order of the pages: {obj, passage, kids = {{page, mcid}}}
local of_passage = {}   -- [passage number] = element
local readings = {}     -- [passage number] = reading as UTF-16BE hex digits
local parents = {}      -- [page index] = element objects, by MCID
local pages = 0
local page_attributes

local function literal(data)
  local n = node.new(WHATSIT, LITERAL)
  n.mode, n.data = PAGE_MODE, data
  return n
end

-- Whether a list holds anything that is drawn.
local function inked(head)
  for n in node.traverse(head) do
    local id = n.id
    if id == GLYPH or id == RULE then return true end
    if (id == HLIST or id == VLIST) and n.head and inked(n.head) then return true end
    if id == WHATSIT and n.subtype ~= LITERAL then return true end
  end
  return false
end

-- The passage a line belongs to: the number its characters carry.
local function passage_of(line)
  local p = node.has_attribute(line, passage_attr)
  if p then return p end
  for n in node.traverse(line.head) do
    p = node.has_attribute(n, passage_attr)
    if p then return p end
  end
  return nil
end

local function element_for(passage)
  local e = passage and of_passage[passage]
  if not e then
    e = {obj = pdf.reserveobj(), passage = passage, kids = {}}
    elements[#elements + 1] = e
    if passage then of_passage[passage] = e end
  end
  return e
end

-- Marks every line of the page that shows something, in the order of the
-- page's lists, which is the order of reading.
local function mark_lines(head, page, marked)
  for n in node.traverse(head) do
    if n.head and (n.id == HLIST or n.id == VLIST) then
      if n.id == HLIST and n.subtype == LINE then
        if inked(n.head) then
          local mcid = #marked
          local e = element_for(passage_of(n))
          e.kids[#e.kids + 1] = {page = page, mcid = mcid}
          marked[mcid + 1] = e.obj
          n.head = node.insert_before(n.head, n.head, literal("/P<</MCID " .. mcid .. ">>BDC"))
          node.insert_after(n.head, node.tail(n.head), literal("EMC"))
        end
      else
        mark_lines(n.head, page, marked)
      end
    end
  end
end

-- The attribute that numbers passages; returns the object number of the
-- root for the catalog.
function structure.start(attribute)
  passage_attr = attribute
  root, document, parent_tree = pdf.reserveobj(), pdf.reserveobj(), pdf.reserveobj()
  return root
end

function structure.reading(passage, hex)
  if passage and passage > 0 then readings[passage] = hex end
end

function structure.page(box)
  pages = pages + 1
  local marked = {}
  mark_lines(box.head, pages, marked)
  page_attributes = page_attributes or pdf.getpageattributes() or ""
  local key = pages - 1
  parents[key] = marked
  pdf.setpageattributes(page_attributes .. " /StructParents " .. key)
end

local function ref(obj) return obj .. " 0 R" end

function structure.finish()
  if not root then return end
  local kids = {}
  for i, e in ipairs(elements) do
    local parts = {}
    for j, k in ipairs(e.kids) do
      parts[j] = "<</Type/MCR/Pg " .. ref(pdf.getpageref(k.page)) .. "/MCID " .. k.mcid .. ">>"
    end
    local alt = e.passage and readings[e.passage]
    pdf.immediateobj(e.obj, "<</Type/StructElem/S/P/P " .. ref(document) .. "/K[" .. table.concat(parts, " ") .. "]"
      .. (alt and ("/Alt<FEFF" .. alt .. ">") or "") .. ">>")
    kids[i] = ref(e.obj)
  end
  pdf.immediateobj(document, "<</Type/StructElem/S/Document/P " .. ref(root) .. "/K[" .. table.concat(kids, " ") .. "]>>")
  local nums = {}
  for key = 0, pages - 1 do
    local objs = {}
    for i, obj in ipairs(parents[key] or {}) do objs[i] = ref(obj) end
    nums[#nums + 1] = key .. "[" .. table.concat(objs, " ") .. "]"
  end
  pdf.immediateobj(parent_tree, "<</Nums[" .. table.concat(nums, " ") .. "]>>")
  pdf.immediateobj(root, "<</Type/StructTreeRoot/K " .. ref(document) .. "/ParentTree " .. ref(parent_tree)
    .. "/ParentTreeNextKey " .. pages .. ">>")
end

return structure
