unit Greetings;

{$MODE DELPHI}{$H+}
(* Greets the user
   over several lines *)

interface

uses
  SysUtils, Classes;

type
  TGreeter = class(TObject)
  strict private
    FName: string;
    FCount: Integer;
  public
    constructor Create(const AName: string); overload;
    function Greet(Times: Integer = 3): string; virtual;
    procedure Load(var F: TextFile);
    property Name: string read FName write FName;
    property Count: Integer index 0 read GetCount write SetCount
      stored False default 3;
    property Items[Index: Integer]: string read GetItem; default;
    property Default: Boolean read FDefault nodefault;
    property Logger: ILogger read FLogger implements ILogger;
  end;

  IShopDisp = dispinterface
    property Title: WideString readonly dispid 1;
    property Note: WideString writeonly dispid 2;
  end;

implementation

{ TGreeter }

constructor TGreeter.Create(const AName: string);
begin
  inherited Create;
  FName := AName;
  FCount := $FF + &17 + %1010;
end;

function TGreeter.Greet(Times: Integer): string;
var
  I: Integer;
  Ratio: Double;
begin
  Result := 'It''s ' + FName + #13#10 + #$41;
  Ratio := 1.5E-3 * Times;
  for I := 1 to 10 do // a line comment
    if I in [1..5] then
      Result := Result + IntToStr(I);
end;

procedure TGreeter.Load(var F: TextFile);
var
  Index: Integer;
  On: Boolean;
begin
  Read(F, Index);
  On := Index > 0;
  try
    Write('read');
    Stream.Read(Buffer, Index);
  except
    on E: EInOutError do
      Index := 0;
    on SysUtils.Exception do
      raise;
  end;
  try Index := 1; except on E: Exception do Exit; end;
end;

procedure Fast; assembler;
asm
  MOV EAX, 1 { set the result }
  ADD EAX, EDX
end;

end.
