<h2>League Home Page</h2>
<p>The league's home page is its report page, written afresh from the game each time the page is opened and shown in the page's own browser: the standings of its divisions, the latest scores, the league's leaders and the headlines of the day, with links to the league's teams, statistics, news and history.</p>
<p>The league shown is the one chosen in the main menu's "Select League". Links in the page open the pages they name inside the browser, and the browser's Back and Forward return to pages seen before; "Open in external Browser..." shows the page in the desktop's browser. F1 over a report page opens the help of that kind of page. A league that has been removed from the game shows "This league no longer exists."</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
