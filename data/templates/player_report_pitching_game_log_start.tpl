<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="12">Recent Games</td></tr>
<tr class="hd"><td class="hsd">Date</td><td class="hsc">Opponent</td><td class="hsn">Result</td><td class="hsn">Start</td><td class="hsn">IP</td><td class="hsn">H</td><td class="hsn">R</td><td class="hsn">ER</td><td class="hsn">BB</td><td class="hsn">K</td><td class="hsn">Dec</td><td class="hsn">Comment</td></tr>
