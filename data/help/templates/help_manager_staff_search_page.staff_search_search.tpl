<h2>Staff Search: Staff Search Search</h2>
<p>The "Staff Search" tab lists every staff member of the game who has not retired in one table: managers, coaches, scouts and trainers, with a job or without one.</p>
<p>"Preferred Occupation:" narrows the list to the staff members who prefer one occupation, such as the scouts or the trainers; "All Coaches", the menu's first entry, lists everyone again. The views menu offers the default columns and the "Scout Ratings", "Coach Ratings" and "Trainer Ratings" views; a click on a heading sorts by that column.</p>
<p>The filter menu opens "Coach Filter", whose conditions work like those of the player filter: a column, a comparison and a value, joined by "And" or "Or", with templates for experienced coaches, scouts and trainers. A click on a name opens the staff member's page; "Report" writes the table as a page.</p>
<p>A staff member is put on your shortlist from his action menu (a right click on his name) with "Shortlist".</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
