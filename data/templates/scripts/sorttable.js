// Sorts report tables in web browsers: a click on a heading cell whose class begins with
// hsn (numbers), hsc (names), hsd (dates), hsu (money), hsf (heights) or hsp (positions)
// sorts the rows below that heading row, ascending first and descending on a second click.
// A row of class hsx ends the sortable block; rows of class hsi keep their places in it.
(function () {
    "use strict";
    var KINDS = ["hsn", "hsc", "hsd", "hsu", "hsf", "hsp"];
    var POSITIONS = ["P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"];

    function kindOf(cell) {
        var names = (cell.className || "").split(/\s+/);
        for (var i = 0; i !== names.length; i++)
            for (var k = 0; k !== KINDS.length; k++)
                if (names[i].indexOf(KINDS[k]) === 0)
                    return KINDS[k];
        return "";
    }

    function hasClass(row, prefix) {
        var names = (row.className || "").split(/\s+/);
        for (var i = 0; i !== names.length; i++)
            if (names[i].indexOf(prefix) === 0)
                return true;
        return false;
    }

    function text(cell) {
        return cell ? (cell.textContent || "").replace(/^\s+|\s+$/g, "") : "";
    }

    function number(value) {
        var n = parseFloat(value.replace(/[^0-9.+-]/g, ""));
        return isNaN(n) ? 0 : n;
    }

    function key(kind, value) {
        if (kind === "hsn")
            return number(value);
        if (kind === "hsu")
            return number(value.replace(/,/g, ""));
        if (kind === "hsd") {
            var d = value.match(/^(\d{2})-(\d{2})-(\d{4})$/);
            return d ? d[3] + d[1] + d[2] : value;
        }
        if (kind === "hsf") {
            var h = value.match(/^(\d+)'\s*(\d+)/);
            return h ? parseInt(h[1], 10) * 12 + parseInt(h[2], 10) : 0;
        }
        if (kind === "hsp") {
            var p = POSITIONS.indexOf(value.toUpperCase());
            return p === -1 ? POSITIONS.length : p;
        }
        return value.toLowerCase();
    }

    function compare(a, b) {
        if (a.key === b.key)
            return a.index - b.index;
        return a.key > b.key ? 1 : -1;
    }

    function sortBy(heading) {
        var row = heading.parentNode;
        var body = row.parentNode;
        var column = 0;
        for (var c = heading.previousElementSibling; c; c = c.previousElementSibling)
            column += c.colSpan || 1;
        var kind = kindOf(heading);
        var descending = heading.getAttribute("data-sorted") === "up";
        var rows = [];
        var kept = [];
        var width = row.cells.length;
        var next = row.nextElementSibling;
        while (next && next.cells.length === width && !hasClass(next, "hsx") && !hasClass(next, "hd")) {
            if (hasClass(next, "hsi"))
                kept.push({row: next, place: rows.length + kept.length});
            else
                rows.push({row: next, key: key(kind, text(next.cells[column])), index: rows.length});
            next = next.nextElementSibling;
        }
        rows.sort(compare);
        if (descending)
            rows.reverse();
        var order = [];
        for (var i = 0; i !== rows.length; i++)
            order.push(rows[i].row);
        for (var j = 0; j !== kept.length; j++)
            order.splice(kept[j].place, 0, kept[j].row);
        for (var r = 0; r !== order.length; r++)
            body.insertBefore(order[r], next);
        var cells = row.cells;
        for (var h = 0; h !== cells.length; h++)
            cells[h].removeAttribute("data-sorted");
        heading.setAttribute("data-sorted", descending ? "down" : "up");
    }

    function onClick(event) {
        var cell = event.target;
        while (cell && cell.nodeName !== "TD")
            cell = cell.parentNode;
        if (cell && kindOf(cell) !== "")
            sortBy(cell);
    }

    document.addEventListener("click", onClick, false);
    window.kwelSortTableBy = sortBy;
})();
